#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

namespace ambrel::os {

// Room for a registry string read: 63 UTF-16 units and the terminator. A
// longer value is not a language code and is not read at all.
inline constexpr std::uint32_t kRegistryStringBytes = 128;

// The string a registry read left in `buffer`, of which it reported
// `sizeInBytes` bytes: cut at the first NUL and trimmed. A size below one
// UTF-16 unit gives nothing.
std::optional<std::u16string> registryStringFromBuffer(std::span<const char16_t> buffer,
                                                       std::uint32_t sizeInBytes);

#ifdef _WIN32
// A plain string value (REG_SZ, never an expandable one) of at most 63 units,
// read with RegGetValueW from the process's own registry view. RegGetValueW
// is looked up in advapi32.dll at run time; any failure gives nothing.
std::optional<std::u16string> readRegistryString(HKEY hive, const std::wstring& subKey,
                                                 const std::wstring& valueName);

// A 32-bit value (REG_DWORD); any failure gives nothing.
std::optional<std::uint32_t> readRegistryDword(HKEY hive, const std::wstring& subKey,
                                               const std::wstring& valueName);
#endif

// The language the installer recorded as "InstallerLanguage" under
// Software\<brand>\<appId>, trimmed: the current user's hive first, then the
// machine's. An empty string in the user's hive counts as a value. Never
// fails; without a registry there is nothing.
std::optional<std::u16string> readInstallerLanguage(const std::u16string& brand,
                                                    const std::u16string& appId);

}  // namespace ambrel::os
