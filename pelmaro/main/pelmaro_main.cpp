#include "pelmaro_main.h"

#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>
#include <stdexcept>

#include "native_services.h"

// The home screen's QML module is linked in statically.
Q_IMPORT_QML_PLUGIN(PelmaroPlugin)

namespace pelmaro {
namespace {

void registerFileOpenDialog(const QQmlEngine& engine) {
  if (!ambrel::nativeService<ambrel::FileOpenDialogService>(engine)) {
    throw std::runtime_error("the native file-open dialog service is not registered");
  }
}

}  // namespace

void registerPlugins(const QQmlEngine& engine) {
  try {
    registerFileOpenDialog(engine);
  } catch (const std::exception& e) {
    std::fprintf(stderr,
                 "`%s` threw an error: %s. The app may not function as expected until you remove "
                 "this plugin from CMakeLists.txt\n",
                 ambrel::FileOpenDialogService::kName, e.what());
  }
}

ambrel::AmbrelRunResult main(QQmlEngine& engine, QQuickWindow& window) {
  return ambrel::AmbrelBootstrap::run(engine, window,
                                      ambrel::AmbrelBootstrap::homeFromUrl(QUrl(
                                          QStringLiteral("qrc:/qt/qml/Pelmaro/PelmaroHome.qml"))));
}

}  // namespace pelmaro
