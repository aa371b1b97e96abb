#include "installer_language.h"

#include <algorithm>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <array>
#include <string>
#endif

namespace ambrel {

std::optional<QString> registryStringFromBuffer(std::span<const char16_t> buffer,
                                                std::uint32_t sizeInBytes) {
  if (sizeInBytes < 2) return std::nullopt;
  const auto units = std::min<std::size_t>(sizeInBytes / 2, buffer.size());
  QString text = QString::fromUtf16(buffer.data(), static_cast<qsizetype>(units));
  if (const qsizetype nul = text.indexOf(QChar(u'\0')); nul >= 0) text.truncate(nul);
  return text.trimmed();
}

#ifdef _WIN32

namespace {

using RegGetValueWFunction = LONG(WINAPI*)(HKEY, LPCWSTR, LPCWSTR, DWORD, LPDWORD, PVOID, LPDWORD);

constexpr DWORD kOnlyPlainStrings = 2;  // RRF_RT_REG_SZ
constexpr DWORD kBufferBytes = 128;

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

// One hive. RegGetValueW is looked up at run time so that the program starts
// even where the function is missing; any failure gives nothing.
std::optional<QString> readRegistryValue(HKEY hive, const std::wstring& subKey) {
  try {
    const LoadedLibrary advapi(L"advapi32.dll");
    if (!advapi.get()) return std::nullopt;
    const FARPROC address = GetProcAddress(advapi.get(), "RegGetValueW");
    if (!address) return std::nullopt;
    // The detour through a generic function pointer keeps the cast between
    // function types free of warnings.
    const auto regGetValueW =
        reinterpret_cast<RegGetValueWFunction>(reinterpret_cast<void (*)()>(address));

    const std::wstring valueName = L"InstallerLanguage";
    std::array<char16_t, kBufferBytes / sizeof(char16_t)> data{};
    DWORD size = kBufferBytes;
    const LONG status = regGetValueW(hive, subKey.c_str(), valueName.c_str(), kOnlyPlainStrings,
                                     nullptr, data.data(), &size);
    if (status != ERROR_SUCCESS) return std::nullopt;
    return registryStringFromBuffer(data, size);
  } catch (...) {
    return std::nullopt;
  }
}

}  // namespace

std::optional<QString> readInstallerLanguage(const QString& brand, const QString& appId) {
  const std::wstring subKey =
      (QStringLiteral("Software\\") + brand + QLatin1Char('\\') + appId).toStdWString();
  if (auto user = readRegistryValue(HKEY_CURRENT_USER, subKey)) return user;
  return readRegistryValue(HKEY_LOCAL_MACHINE, subKey);
}

#else

std::optional<QString> readInstallerLanguage(const QString&, const QString&) {
  return std::nullopt;
}

#endif

}  // namespace ambrel
