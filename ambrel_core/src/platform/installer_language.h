#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <span>

namespace ambrel {

// The language the installer recorded as the string value "InstallerLanguage"
// under Software\<brand>\<appId>: the current user's hive first, then the
// machine's. An empty string in the user's hive counts as a value. Never
// fails; platforms without a registry give nothing.
std::optional<QString> readInstallerLanguage(const QString& brand, const QString& appId);

// The string a registry read left in `buffer`, of which it reported
// `sizeInBytes` bytes: cut at the first NUL and trimmed. A size below one
// UTF-16 unit gives nothing.
std::optional<QString> registryStringFromBuffer(std::span<const char16_t> buffer,
                                                std::uint32_t sizeInBytes);

}  // namespace ambrel
