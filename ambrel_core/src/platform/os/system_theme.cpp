#ifdef _WIN32
#include "platform/os/system_theme.h"

#include "platform/os/text.h"

#include <dwmapi.h>

#include <string>

namespace ambrel::os {

std::optional<bool> appsUseLightTheme() {
  const auto value = readRegistryDword(
      HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
      L"AppsUseLightTheme");
  if (!value) return std::nullopt;
  return *value != 0;
}

bool isThemeChangeMessage(UINT message, LPARAM lParam) {
  if (message == WM_DWMCOLORIZATIONCOLORCHANGED) return true;
  return message == WM_SETTINGCHANGE && lParam != 0 &&
         std::wstring_view(reinterpret_cast<const wchar_t*>(lParam)) == L"ImmersiveColorSet";
}

std::optional<OsError> applyTitleBarTheme(HWND window, SetWindowAttribute set) {
  if (set == nullptr) set = DwmSetWindowAttribute;
  const std::optional<bool> light = appsUseLightTheme();
  if (!light) return std::nullopt;
  const BOOL dark = *light ? FALSE : TRUE;
  constexpr DWORD kUseImmersiveDarkMode = 20;  // DWMWA_USE_IMMERSIVE_DARK_MODE
  const HRESULT result = set(window, kUseImmersiveDarkMode, &dark, sizeof(dark));
  if (SUCCEEDED(result)) return std::nullopt;
  return OsError{"cannot set the title bar to " + std::string(dark ? "dark" : "light") + ": " +
                 systemErrorText(static_cast<unsigned long>(result))};
}

}  // namespace ambrel::os
#endif
