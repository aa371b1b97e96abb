#include "main/pelmaro_main.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QGuiApplication>
#include <QQmlEngine>
#include <cstdio>

#include "app/native_services.h"

// The home screen's QML module is linked in statically.
Q_IMPORT_QML_PLUGIN(PelmaroPlugin)

namespace pelmaro {

void registerPlugins(const QQmlEngine& engine) {
  // The dialog's app side is the service the host registered; without it the
  // start goes on and adding images through the dialog changes nothing.
  if (ambrel::nativeService<ambrel::FileOpenDialogService>(engine) == nullptr) {
    std::fprintf(stderr,
                 "`%s` threw an error: the native file-open dialog service is not registered. The "
                 "app may not function as expected until you remove this plugin from "
                 "CMakeLists.txt\n",
                 ambrel::FileOpenDialogService::kName);
  }
}

ambrel::AmbrelRunResult main(QQmlEngine& engine, QQuickWindow& window) {
  // The home screen ends the program when its window is closed, unless it is
  // kept in the notification area; a capture's overlay closing while the
  // window is hidden there must not end it.
  QGuiApplication::setQuitOnLastWindowClosed(false);
  // Qt.quit() in QML ends the program only through this connection.
  QObject::connect(&engine, &QQmlEngine::quit, QCoreApplication::instance(),
                   &QCoreApplication::quit, Qt::QueuedConnection);
  ambrel::AmbrelRunOptions options;
  options.spec = ambrel::pelmaroAppSpec();
  return ambrel::AmbrelBootstrap::run(engine, window,
                                      ambrel::AmbrelBootstrap::homeFromUrl(QUrl(
                                          QStringLiteral("qrc:/qt/qml/Pelmaro/PelmaroHome.qml"))),
                                      options);
}

}  // namespace pelmaro
