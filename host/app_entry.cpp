#include "app_entry.h"

#include "pelmaro_main.h"

namespace pelmaro_host {

ambrel::AmbrelRunResult runApp(QQmlEngine& engine, QQuickWindow& window, const QStringList&) {
  // The app's registration step, then its entry routine; the arguments are
  // handed over but the app takes none.
  pelmaro::registerPlugins(engine);
  return pelmaro::main(engine, window);
}

}  // namespace pelmaro_host
