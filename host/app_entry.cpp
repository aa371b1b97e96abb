#include "app_entry.h"

namespace pelmaro_host {

ambrel::AmbrelRunResult runApp(QQmlEngine& engine, QQuickWindow& window, const QStringList&) {
  // Until the scanner's home screen is linked in, the frame shows its own
  // placeholder home.
  return ambrel::AmbrelBootstrap::run(engine, window,
                                      ambrel::AmbrelBootstrap::homeFromUrl(QUrl(QStringLiteral(
                                          "qrc:/qt/qml/Ambrel/AmbrelPlaceholderHome.qml"))));
}

}  // namespace pelmaro_host
