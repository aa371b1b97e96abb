#pragma once

#ifdef _WIN32
#include <optional>
#include <string>

namespace ambrel::os {

// The user's locale name, such as "en-US"; nothing when Windows gives none.
std::optional<std::u16string> userLocaleName();

}  // namespace ambrel::os
#endif
