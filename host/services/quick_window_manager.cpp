#include "services/quick_window_manager.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace pelmaro_host {
namespace {

// The frame is kept as the window's own area with the usual frame around it,
// the same frame it is placed with, so that a window closed and opened again
// comes back exactly where it was, whatever the window manager's frame.
QRect frameOf(const QWindow& window) { return window.geometry().marginsAdded(ambrel::kUsualFrame); }

}  // namespace

QuickWindowManager::QuickWindowManager(QQuickWindow* window, const ambrel::ScreenService* screen,
                                       QObject* parent)
    : ambrel::WindowManagerService(parent), window_(window), screen_(screen) {}

bool QuickWindowManager::ensureInitialized() { return !window_.isNull(); }

bool QuickWindowManager::waitUntilReadyToShow(const ambrel::WindowOptions& options,
                                              std::function<void()> onReady) {
  if (window_.isNull()) return false;
  QQuickWindow& window = *window_;
  if (options.minimumSize) window.setMinimumSize(options.minimumSize->toSize());
  const QRect area = screen_.isNull() ? QRect() : screen_->availableGeometryAtCursor().toRect();
  if (options.stored || (options.center && area.isValid())) {
    // A window larger than the screen, or one placed above its top, would
    // hide its own title bar: the frame is laid inside the available area,
    // as large as the app asks where that fits.
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens()) {
      screens.append(screen->availableGeometry());
    }
    const QSize preferred = options.size ? options.size->toSize() : window.size();
    const QSize minimum = options.minimumSize ? options.minimumSize->toSize() : QSize();
    const QMargins frame = ambrel::kUsualFrame;
    const QRect placed =
        ambrel::placeWindow(screens, area, preferred, minimum, frame, options.stored);
    window.resize(placed.size().shrunkBy(frame));
    window.setPosition(placed.topLeft() + QPoint(frame.left(), frame.top()));
    maximizeOnShow_ = options.stored && options.stored->maximized;
  } else if (options.size) {
    window.resize(options.size->toSize());
  }
  if (options.onClosing) keepPlacement(window, options.onClosing);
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
  if (maximizeOnShow_) {
    window_->showMaximized();
  } else {
    window_->show();
  }
  return true;
}

void QuickWindowManager::keepPlacement(QQuickWindow& window,
                                       std::function<void(const ambrel::WindowPlacement&)> store) {
  // A maximised window's frame is the screen's: what is kept is the last
  // frame it had in its normal state, to go back to.
  // As a QWindow: the window also reports its last changes while it is
  // destroyed, when it is no longer a QQuickWindow.
  QWindow* const plain = &window;
  const auto track = [this, plain] {
    if (!plain->isVisible()) return;
    if (plain->windowStates() == Qt::WindowNoState) normalFrame_ = frameOf(*plain);
  };
  for (const auto changed :
       {&QWindow::xChanged, &QWindow::yChanged, &QWindow::widthChanged, &QWindow::heightChanged}) {
    connect(&window, changed, this, track);
  }
  connect(&window, &QWindow::visibleChanged, this, track);
  store_ = std::move(store);
  window.installEventFilter(this);
}

bool QuickWindowManager::eventFilter(QObject* watched, QEvent* event) {
  // Only the window is watched, and a window being destroyed gets no close.
  if (event->type() == QEvent::Close && store_) {
    const auto& window = static_cast<const QWindow&>(*watched);
    const bool maximized = window.windowStates().testFlag(Qt::WindowMaximized);
    if (!maximized) normalFrame_ = frameOf(window);
    if (normalFrame_.isValid()) store_({normalFrame_, maximized});
  }
  return ambrel::WindowManagerService::eventFilter(watched, event);
}

bool QuickWindowManager::focus() {
  if (window_.isNull()) return false;
  window_->requestActivate();
  return true;
}

}  // namespace pelmaro_host
