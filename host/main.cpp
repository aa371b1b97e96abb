// A QApplication, not only a QGuiApplication: Qt's file dialog, where the
// desktop offers none of its own, is made of widgets.
#include <QApplication>
#include <QDir>
#include <QTextStream>

#include "app/app_spec.h"
#include "app/settings_directory.h"
#include "host_start.h"
#include "logic/documents/pdf_drawer.h"
#include "main/pelmaro_main.h"
#include "services/outside_requests.h"
#include "services/single_instance.h"

namespace {

// The app's registration step, then its entry routine. The arguments reach
// the entry as the host's contract says, but the app takes them as outside
// requests.
ambrel::AmbrelRunResult startApp(QQmlEngine& engine, QQuickWindow& window, const QStringList&) {
  pelmaro::registerPlugins(engine);
  return pelmaro::main(engine, window);
}

// One program per settings folder: a later start hands its files or its
// capture to the running one and ends; otherwise this start is the one.
int runOnce(const QStringList& arguments) {
  const QString instance =
      pelmaro_host::instanceName(ambrel::settingsDirectory(ambrel::pelmaroAppSpec()));
  const pelmaro_host::StartRequest asked =
      pelmaro_host::startRequestOf(arguments, QDir::currentPath());
  for (const QString& option : asked.unknownOptions) {
    QTextStream(stderr) << "pelmaro: unknown option " << option << " left out\n";
  }
  const QStringList request = pelmaro_host::argumentsOf(asked);
  if (pelmaro_host::handOver(instance, request)) return 0;
  return pelmaro_host::runHost(startApp, request, instance);
}

}  // namespace

#ifdef _WIN32
#include <windows.h>

#include "platform/os/command_line.h"
#include "platform/os/console.h"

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
  if (arguments == QStringList{QString::fromLatin1(pelmaro::kPdfDrawerOption)}) {
    return pelmaro::runPdfDrawer();
  }

  // Qt takes its own arguments from the system's command line on Windows.
  int argc = 0;
  QApplication app(argc, nullptr);
  return runOnce(arguments);
}
#else
int main(int argc, char** argv) {
  if (pelmaro::isPdfDrawerStart(argc, argv)) return pelmaro::runPdfDrawer();
  QApplication app(argc, argv);
  // Lets the desktop match the window to the installed .desktop file and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("com.ambrel.pelmaro"));
  return runOnce(QGuiApplication::arguments().mid(1));
}
#endif
