#include "services/quick_window_manager.h"

#include <QTimer>
#include <cmath>

namespace pelmaro_host {

QPoint centredOrigin(const QRectF& area, const QSizeF& size) {
  return QPoint(static_cast<int>(std::lround(area.x() + (area.width() - size.width()) / 2)),
                static_cast<int>(std::lround(area.y() + (area.height() - size.height()) / 2)));
}

QuickWindowManager::QuickWindowManager(QQuickWindow* window, const ambrel::ScreenService* screen,
                                       QObject* parent)
    : ambrel::WindowManagerService(parent), window_(window), screen_(screen) {}

bool QuickWindowManager::ensureInitialized() { return !window_.isNull(); }

bool QuickWindowManager::waitUntilReadyToShow(const ambrel::WindowOptions& options,
                                              std::function<void()> onReady) {
  if (window_.isNull()) return false;
  QQuickWindow& window = *window_;
  if (options.minimumSize) window.setMinimumSize(options.minimumSize->toSize());
  if (options.size) window.resize(options.size->toSize());
  if (options.center && !screen_.isNull()) {
    const QRectF area = screen_->availableGeometryAtCursor();
    if (area.isValid()) window.setPosition(centredOrigin(area, window.size()));
  }
  if (options.title) window.setTitle(*options.title);
  // The window keeps the system's own frame and title bar, and its colour
  // stays the theme's page background: a transparent window would need a
  // compositor and would show the desktop through until the first frame.
  window.setFlag(Qt::FramelessWindowHint, false);
  // The app puts its root into the window in the same turn of the event loop,
  // so by the time this runs the window has content to draw.
  if (onReady) QTimer::singleShot(0, this, std::move(onReady));
  return true;
}

bool QuickWindowManager::show() {
  if (window_.isNull()) return false;
  window_->show();
  return true;
}

bool QuickWindowManager::focus() {
  if (window_.isNull()) return false;
  window_->requestActivate();
  return true;
}

}  // namespace pelmaro_host
