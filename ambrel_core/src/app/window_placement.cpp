#include "app/window_placement.h"

#include <QStringList>
#include <algorithm>

namespace ambrel {
namespace {

// How much of the title bar must be on a screen for a stored place to count:
// enough to grab it and move the window.
constexpr int kGrabbableWidth = 120;
constexpr int kGrabbableHeight = 24;

bool titleBarOn(const QRect& frame, const QRect& screen) {
  const QRect titleBar(frame.left(), frame.top(), frame.width(), kGrabbableHeight);
  const QRect shown = titleBar.intersected(screen);
  return shown.width() >= std::min(kGrabbableWidth, frame.width()) &&
         shown.height() >= kGrabbableHeight && frame.top() >= screen.top();
}

}  // namespace

std::optional<WindowPlacement> placementFromSettings(const std::optional<QString>& geometry,
                                                     const std::optional<QString>& maximized) {
  if (!geometry) return std::nullopt;
  const QStringList parts = geometry->split(QLatin1Char(','));
  if (parts.size() != 4) return std::nullopt;
  int values[4];
  for (int i = 0; i < 4; ++i) {
    bool ok = false;
    values[i] = parts[i].trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
  }
  if (values[2] <= 0 || values[3] <= 0) return std::nullopt;
  return WindowPlacement{QRect(values[0], values[1], values[2], values[3]),
                         maximized == QStringLiteral("true")};
}

QString geometrySetting(const QRect& frame) {
  return QStringLiteral("%1,%2,%3,%4")
      .arg(frame.x())
      .arg(frame.y())
      .arg(frame.width())
      .arg(frame.height());
}

QRect fittedInto(const QRect& window, const QRect& area) {
  if (!area.isValid()) return window;
  QRect fitted(window.topLeft(), QSize(std::min(window.width(), area.width()),
                                       std::min(window.height(), area.height())));
  fitted.moveLeft(std::clamp(fitted.left(), area.left(), area.right() - fitted.width() + 1));
  fitted.moveTop(std::clamp(fitted.top(), area.top(), area.bottom() - fitted.height() + 1));
  return fitted;
}

QRect placeWindow(const QList<QRect>& screens, const QRect& cursorScreen, const QSize& preferred,
                  const QSize& minimum, const QMargins& frame,
                  const std::optional<WindowPlacement>& stored) {
  if (stored) {
    for (const QRect& screen : screens) {
      if (titleBarOn(stored->frame, screen)) return fittedInto(stored->frame, screen);
    }
  }
  const QSize chrome(frame.left() + frame.right(), frame.top() + frame.bottom());
  QSize content = preferred;
  if (cursorScreen.isValid()) {
    const QSize room = cursorScreen.size() - chrome;
    content = content.boundedTo(room).expandedTo(minimum.boundedTo(room));
  }
  QRect placed(QPoint(0, 0), content + chrome);
  if (cursorScreen.isValid()) placed.moveCenter(cursorScreen.center());
  return fittedInto(placed, cursorScreen);
}

}  // namespace ambrel
