#ifdef _WIN32
#include "platform/os/user_locale.h"

#include <windows.h>

#include <array>

namespace ambrel::os {

std::optional<std::u16string> userLocaleName() {
  std::array<wchar_t, LOCALE_NAME_MAX_LENGTH> name{};
  const int length = GetUserDefaultLocaleName(name.data(), static_cast<int>(name.size()));
  if (length <= 1) return std::nullopt;
  return std::u16string(name.begin(), name.begin() + (length - 1));
}

}  // namespace ambrel::os
#endif
