#pragma once

#ifdef _WIN32
#include "platform/os/os_error.h"
#include "platform/os/registry.h"

#include <optional>

namespace ambrel::os {

// Whether Windows apps are to be light ("AppsUseLightTheme" under the user's
// Personalize key); nothing when the value is missing or not a 32-bit number.
std::optional<bool> appsUseLightTheme();

// True for the messages after which the apps' light/dark choice may have
// changed: a colourisation change, or a setting change of "ImmersiveColorSet".
bool isThemeChangeMessage(UINT message, LPARAM lParam);

using SetWindowAttribute = HRESULT(WINAPI*)(HWND, DWORD, LPCVOID, DWORD);

// Gives the window's title bar the dark or light look of the apps' setting
// through `set` (DwmSetWindowAttribute unless a test stands in for it).
// Nothing to do when the setting cannot be read; an error when Windows
// refused the attribute (before Windows 10 20H1 it does not know it).
std::optional<OsError> applyTitleBarTheme(HWND window, SetWindowAttribute set = nullptr);

}  // namespace ambrel::os
#endif
