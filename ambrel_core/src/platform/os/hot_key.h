#pragma once

#include <optional>

#include "platform/os/os_error.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace ambrel::os {

// The keys of a system-wide shortcut, as the program's settings write them.
struct HotKeys {
  bool control = false;
  bool alt = false;
  bool shift = false;
  bool windows = false;
  // A letter 'A' to 'Z', a digit '0' to '9', or a function key as 0x70
  // (F1) to 0x87 (F24): Windows' own virtual-key codes for them.
  unsigned virtualKey = 0;
};

#ifdef _WIN32
// Takes `keys` for the calling thread: each press posts WM_HOTKEY with `id`
// to its message queue (holding the keys down does not repeat it). Fails
// when another program holds them (the system's "hot key is already
// registered") or they are no shortcut at all.
std::optional<OsError> registerHotKey(int id, const HotKeys& keys);
void unregisterHotKey(int id);

// Whether `message` is a press of the hot key `id`.
bool isHotKeyPress(const MSG& message, int id);
#endif

}  // namespace ambrel::os
