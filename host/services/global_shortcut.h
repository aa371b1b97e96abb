#pragma once

#include <QAbstractNativeEventFilter>
#include <QKeyCombination>
#include <QObject>
#include <cstdint>

namespace pelmaro_host {

// A key combination that reaches the program wherever the focus is, also
// while its window is minimised or hidden: on Windows a hot key of the
// interface thread, on X11 a passive grab on the root window. Elsewhere
// (Wayland) the desktop's own keyboard settings bind `pelmaro --capture`.
class GlobalShortcut : public QObject, public QAbstractNativeEventFilter {
  Q_OBJECT
 public:
  explicit GlobalShortcut(QObject* parent = nullptr);
  ~GlobalShortcut() override;

  // Takes `keys` for this program, giving up any taken before; false when the
  // desktop offers no such thing, the keys cannot be expressed there, or
  // another program holds them.
  bool grab(QKeyCombination keys);
  void release();
  // Whether this desktop lets a program take keys system-wide at all.
  static bool available();

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 Q_SIGNALS:
  void activated();

 private:
  uint8_t keycode_ = 0;  // non-zero while the keys are held
  uint16_t modifiers_ = 0;
  uint32_t root_ = 0;
};

// The X keysym of a key, for the letters, digits, function keys and a few
// others a shortcut may use; 0 for the rest.
uint32_t x11KeysymOf(Qt::Key key);

}  // namespace pelmaro_host
