#include "platform/os/login_start.h"

#ifdef _WIN32
#include <windows.h>

#include <vector>

#include "platform/os/text.h"

namespace ambrel::os {

namespace {

constexpr const wchar_t* kRunKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

OsError failure(const char* what, LSTATUS status) {
  return OsError{std::string(what) + ": " + systemErrorText(static_cast<unsigned long>(status))};
}

}  // namespace

std::optional<std::wstring> loginStartCommand(const std::wstring& name) {
  DWORD bytes = 0;
  DWORD type = 0;
  if (RegGetValueW(HKEY_CURRENT_USER, kRunKey, name.c_str(), RRF_RT_REG_SZ | RRF_NOEXPAND, &type,
                   nullptr, &bytes) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  std::vector<wchar_t> text(bytes / sizeof(wchar_t) + 1, L'\0');
  bytes = static_cast<DWORD>(text.size() * sizeof(wchar_t));
  if (RegGetValueW(HKEY_CURRENT_USER, kRunKey, name.c_str(), RRF_RT_REG_SZ | RRF_NOEXPAND, &type,
                   text.data(), &bytes) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  return std::wstring(text.data());
}

std::optional<OsError> setLoginStartCommand(const std::wstring& name, const std::wstring& command) {
  HKEY key = nullptr;
  const LSTATUS opened = RegCreateKeyExW(HKEY_CURRENT_USER, kRunKey, 0, nullptr, 0, KEY_SET_VALUE,
                                         nullptr, &key, nullptr);
  if (opened != ERROR_SUCCESS) return failure("opening the Run key", opened);
  LSTATUS status = ERROR_SUCCESS;
  if (command.empty()) {
    status = RegDeleteValueW(key, name.c_str());
    if (status == ERROR_FILE_NOT_FOUND) status = ERROR_SUCCESS;
  } else {
    status =
        RegSetValueExW(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()),
                       static_cast<DWORD>((command.size() + 1) * sizeof(wchar_t)));
  }
  RegCloseKey(key);
  if (status != ERROR_SUCCESS) return failure("writing the Run value", status);
  return std::nullopt;
}

}  // namespace ambrel::os
#endif
