#pragma once

#include <QList>
#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

namespace ambrel {

// Where the window was when it last closed: its frame (title bar and borders
// included) in logical pixels, as it was before being maximised, and whether
// it was maximised.
struct WindowPlacement {
  QRect frame;
  bool maximized = false;
  friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

// settings.json keeps it as two strings: "window.geometry" = "x,y,width,height"
// and "window.maximized" = "true" or "false". Anything else is no placement.
inline constexpr char kWindowGeometryKey[] = "window.geometry";
inline constexpr char kWindowMaximizedKey[] = "window.maximized";
std::optional<WindowPlacement> placementFromSettings(const std::optional<QString>& geometry,
                                                     const std::optional<QString>& maximized);
QString geometrySetting(const QRect& frame);

// What the window's frame is before it is shown, when the system has not yet
// said: a title bar and thin borders.
inline constexpr QMargins kUsualFrame{8, 32, 8, 8};

// The frame the window opens with. A stored placement is kept where its title
// bar still lies on one of `screens` (their available areas), shrunk to that
// screen; otherwise the window has `preferred` content, shrunk to fit
// `cursorScreen` with its `frame`, and is centred there. The content never
// becomes smaller than `minimum` unless the screen itself is.
QRect placeWindow(const QList<QRect>& screens, const QRect& cursorScreen, const QSize& preferred,
                  const QSize& minimum, const QMargins& frame,
                  const std::optional<WindowPlacement>& stored);

// `window` moved and shrunk, as little as it takes, to lie inside `area`.
QRect fittedInto(const QRect& window, const QRect& area);

}  // namespace ambrel
