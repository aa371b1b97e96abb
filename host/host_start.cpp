#include "host_start.h"

#include <QGuiApplication>
#include <QTextStream>

#include "engine_window.h"

namespace pelmaro_host {

int runHost(const AppEntry& entry, const QStringList& arguments) {
  EngineWindow window;
  window.create(QStringLiteral("pelmaro"), QPoint(10, 10), QSize(1280, 720));
  const ambrel::AmbrelRunResult result = entry(*window.engine(), *window.window(), arguments);
  if (!result.started) {
    QTextStream(stderr) << result.error << '\n';
    return 1;
  }
  // The root is in place and has painted the window's colour, so showing now
  // never shows an empty frame.
  if (!window.window()->isVisible()) window.window()->show();
  QGuiApplication::exec();
  return 0;
}

}  // namespace pelmaro_host
