#include <QGuiApplication>

#include "app_entry.h"
#include "host_start.h"

#ifdef _WIN32
#include <objbase.h>
#include <windows.h>

#include "win_console.h"

int APIENTRY wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  // Console: the parent's when started from a prompt, a new one only under a
  // debugger.
  if (!::AttachConsole(ATTACH_PARENT_PROCESS) && ::IsDebuggerPresent()) {
    pelmaro_host::openDebugConsole();
  }
  ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);

  const std::vector<std::string> utf8Arguments = pelmaro_host::commandLineArguments();
  QStringList arguments;
  for (const std::string& argument : utf8Arguments) {
    arguments.append(QString::fromStdString(argument));
  }

  // Qt takes its own arguments from the system's command line on Windows.
  int argc = 0;
  QGuiApplication app(argc, nullptr);
  const int code = pelmaro_host::runHost(pelmaro_host::runApp, arguments);
  if (code == 0) ::CoUninitialize();
  return code;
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
