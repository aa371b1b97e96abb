#include "platform/os/registry.h"

#include "platform/os/text.h"

#include <algorithm>
#include <array>

namespace ambrel::os {

std::optional<std::u16string> registryStringFromBuffer(std::span<const char16_t> buffer,
                                                       std::uint32_t sizeInBytes) {
  if (sizeInBytes < 2) return std::nullopt;
  const auto units = std::min<std::size_t>(sizeInBytes / 2, buffer.size());
  std::u16string_view text(buffer.data(), units);
  if (const auto nul = text.find(u'\0'); nul != std::u16string_view::npos) {
    text = text.substr(0, nul);
  }
  return trimmed(text);
}

#ifdef _WIN32

namespace {

using RegGetValueWFunction = LONG(WINAPI*)(HKEY, LPCWSTR, LPCWSTR, DWORD, LPDWORD, PVOID, LPDWORD);

class LoadedLibrary {
 public:
  explicit LoadedLibrary(const wchar_t* name) : module_(LoadLibraryW(name)) {}
  ~LoadedLibrary() {
    if (module_) FreeLibrary(module_);
  }
  LoadedLibrary(const LoadedLibrary&) = delete;
  LoadedLibrary& operator=(const LoadedLibrary&) = delete;
  HMODULE get() const { return module_; }

 private:
  HMODULE module_;
};

// RegGetValueW with the status it returned; the library stays loaded only for
// the call, so a system without the function still starts.
LONG regGetValue(HKEY hive, const std::wstring& subKey, const std::wstring& valueName, DWORD flags,
                 void* data, DWORD* size) {
  const LoadedLibrary advapi(L"advapi32.dll");
  if (!advapi.get()) return ERROR_MOD_NOT_FOUND;
  const FARPROC address = GetProcAddress(advapi.get(), "RegGetValueW");
  if (!address) return ERROR_PROC_NOT_FOUND;
  // The detour through a generic function pointer keeps the cast between
  // function types free of warnings.
  const auto function =
      reinterpret_cast<RegGetValueWFunction>(reinterpret_cast<void (*)()>(address));
  return function(hive, subKey.c_str(), valueName.c_str(), flags, nullptr, data, size);
}

}  // namespace

std::optional<std::u16string> readRegistryString(HKEY hive, const std::wstring& subKey,
                                                 const std::wstring& valueName) {
  try {
    // Without RRF_NOEXPAND, RegGetValueW expands a REG_EXPAND_SZ value and
    // then passes it as REG_SZ; only a string stored as plain text counts.
    constexpr DWORD kPlainStringOnly = RRF_RT_REG_SZ | RRF_NOEXPAND;
    std::array<char16_t, kRegistryStringBytes / sizeof(char16_t)> data{};
    DWORD size = kRegistryStringBytes;
    if (regGetValue(hive, subKey, valueName, kPlainStringOnly, data.data(), &size) !=
        ERROR_SUCCESS) {
      return std::nullopt;
    }
    return registryStringFromBuffer(data, size);
  } catch (...) {
    return std::nullopt;
  }
}

std::optional<std::uint32_t> readRegistryDword(HKEY hive, const std::wstring& subKey,
                                               const std::wstring& valueName) {
  DWORD value = 0;
  DWORD size = sizeof(value);
  if (regGetValue(hive, subKey, valueName, RRF_RT_REG_DWORD, &value, &size) != ERROR_SUCCESS ||
      size != sizeof(value)) {
    return std::nullopt;
  }
  return value;
}

std::optional<std::u16string> readInstallerLanguage(const std::u16string& brand,
                                                    const std::u16string& appId) {
  const std::wstring subKey = L"Software\\" + std::wstring(brand.begin(), brand.end()) + L"\\" +
                              std::wstring(appId.begin(), appId.end());
  if (auto user = readRegistryString(HKEY_CURRENT_USER, subKey, L"InstallerLanguage")) return user;
  return readRegistryString(HKEY_LOCAL_MACHINE, subKey, L"InstallerLanguage");
}

#else

std::optional<std::u16string> readInstallerLanguage(const std::u16string&, const std::u16string&) {
  return std::nullopt;
}

#endif

}  // namespace ambrel::os
