#include "platform/os/hot_key.h"

#ifdef _WIN32
#include "platform/os/text.h"

namespace ambrel::os {

std::optional<OsError> registerHotKey(int id, const HotKeys& keys) {
  UINT modifiers = MOD_NOREPEAT;
  if (keys.control) modifiers |= MOD_CONTROL;
  if (keys.alt) modifiers |= MOD_ALT;
  if (keys.shift) modifiers |= MOD_SHIFT;
  if (keys.windows) modifiers |= MOD_WIN;
  // A key without Ctrl, Alt or the Windows key would be taken from every
  // program.
  if (keys.virtualKey == 0 || (modifiers & (MOD_CONTROL | MOD_ALT | MOD_WIN)) == 0) {
    return OsError{"no shortcut: a key and Ctrl, Alt or the Windows key are needed"};
  }
  if (!RegisterHotKey(nullptr, id, modifiers, keys.virtualKey)) {
    return OsError{"taking the shortcut: " + systemErrorText(GetLastError())};
  }
  return std::nullopt;
}

void unregisterHotKey(int id) { UnregisterHotKey(nullptr, id); }

bool isHotKeyPress(const MSG& message, int id) {
  return message.message == WM_HOTKEY && static_cast<int>(message.wParam) == id;
}

}  // namespace ambrel::os
#endif
