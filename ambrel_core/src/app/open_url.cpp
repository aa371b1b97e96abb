#include "open_url.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <QDesktopServices>
#include <QUrl>
#endif

namespace ambrel {

std::optional<QString> shellExecuteFailure(const QString& url, long long result) {
  if (result > 32) return std::nullopt;
  return QStringLiteral("ShellExecuteW failed for \"%1\" (code %2)").arg(url).arg(result);
}

#ifdef _WIN32
std::optional<QString> openUrl(const QString& url) {
  // Looked up on every call, as the shell library is not linked at load time.
  HMODULE shell32 = LoadLibraryW(L"shell32.dll");
  if (shell32 == nullptr) return QStringLiteral("shell32.dll could not be loaded");
  using ShellExecuteFn = INT_PTR(WINAPI*)(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT);
  auto shellExecute = reinterpret_cast<ShellExecuteFn>(GetProcAddress(shell32, "ShellExecuteW"));
  if (shellExecute == nullptr) {
    FreeLibrary(shell32);
    return QStringLiteral("ShellExecuteW could not be found in shell32.dll");
  }
  const std::wstring operation = L"open";
  const std::wstring file = url.toStdWString();
  const INT_PTR result =
      shellExecute(nullptr, operation.c_str(), file.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  FreeLibrary(shell32);
  return shellExecuteFailure(url, static_cast<long long>(result));
}
#else
std::optional<QString> openUrl(const QString& url) {
  if (QDesktopServices::openUrl(QUrl(url))) return std::nullopt;
  return QStringLiteral("QDesktopServices::openUrl failed for \"%1\"").arg(url);
}
#endif

}  // namespace ambrel
