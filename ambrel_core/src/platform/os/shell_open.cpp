#include "platform/os/shell_open.h"

#ifdef _WIN32
#include "platform/os/text.h"

#include <windows.h>
#endif

namespace ambrel::os {

std::optional<OsError> shellExecuteFailure(std::string_view url, long long result) {
  if (result > 32) return std::nullopt;
  return OsError{"ShellExecuteW failed for \"" + std::string(url) + "\" (code " +
                 std::to_string(result) + ")"};
}

#ifdef _WIN32
std::optional<OsError> shellOpen(std::string_view url) {
  HMODULE shell32 = LoadLibraryW(L"shell32.dll");
  if (shell32 == nullptr) return OsError{"shell32.dll could not be loaded"};
  using ShellExecuteFunction = INT_PTR(WINAPI*)(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT);
  const FARPROC address = GetProcAddress(shell32, "ShellExecuteW");
  if (address == nullptr) {
    FreeLibrary(shell32);
    return OsError{"ShellExecuteW could not be found in shell32.dll"};
  }
  const auto shellExecute =
      reinterpret_cast<ShellExecuteFunction>(reinterpret_cast<void (*)()>(address));
  const std::wstring file = toUtf16(url);
  if (file.empty()) {
    FreeLibrary(shell32);
    return OsError{"ShellExecuteW was not called for \"" + std::string(url) + "\": not an address"};
  }
  const INT_PTR result =
      shellExecute(nullptr, L"open", file.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  FreeLibrary(shell32);
  return shellExecuteFailure(url, static_cast<long long>(result));
}
#endif

}  // namespace ambrel::os
