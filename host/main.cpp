#include <QGuiApplication>

#include "app_entry.h"
#include "host_start.h"

#ifdef _WIN32
#include <windows.h>

#include "command_line.h"
#include "console.h"

int APIENTRY wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  // Console: the parent's when started from a prompt, a new one only under a
  // debugger.
  if (!ambrel::os::attachParentConsole() && ::IsDebuggerPresent()) {
    ambrel::os::openDebugConsole();
  }
  // Made before the application object and released after it, whatever the
  // exit code: Qt's Windows integration uses COM until its very end.
  const ambrel::os::ComApartment com;

  QStringList arguments;
  for (const std::string& argument : ambrel::os::commandLineArguments()) {
    arguments.append(QString::fromStdString(argument));
  }

  // Qt takes its own arguments from the system's command line on Windows.
  int argc = 0;
  QGuiApplication app(argc, nullptr);
  return pelmaro_host::runHost(pelmaro_host::runApp, arguments);
}
#else
int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  // Lets the desktop match the window to the installed .desktop file and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("com.ambrel.pelmaro"));
  const QStringList arguments = QGuiApplication::arguments().mid(1);
  return pelmaro_host::runHost(pelmaro_host::runApp, arguments);
}
#endif
