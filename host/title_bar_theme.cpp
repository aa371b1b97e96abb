#include "title_bar_theme.h"

#include <QWindow>

#ifdef _WIN32
#include <dwmapi.h>
#include <windows.h>
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QPointer>
#endif

namespace pelmaro_host {

#ifdef _WIN32
namespace {

void applyTitleBarTheme(HWND window) {
  DWORD value = 0;
  DWORD size = sizeof(value);
  const LSTATUS status = RegGetValueW(
      HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
      L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &value, &size);
  if (status != ERROR_SUCCESS) return;
  const BOOL dark = value == 0 ? TRUE : FALSE;
  constexpr DWORD kUseImmersiveDarkMode = 20;
  DwmSetWindowAttribute(window, kUseImmersiveDarkMode, &dark, sizeof(dark));
}

class TitleBarThemeFilter final : public QObject, public QAbstractNativeEventFilter {
 public:
  explicit TitleBarThemeFilter(QWindow& window) : QObject(&window), window_(&window) {
    QCoreApplication::instance()->installNativeEventFilter(this);
  }
  ~TitleBarThemeFilter() override {
    if (QCoreApplication::instance() != nullptr) {
      QCoreApplication::instance()->removeNativeEventFilter(this);
    }
  }
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "windows_generic_MSG" || window_.isNull()) return false;
    const MSG* msg = static_cast<const MSG*>(message);
    const HWND own = reinterpret_cast<HWND>(window_->winId());
    if (msg->hwnd == own &&
        (msg->message == WM_DWMCOLORIZATIONCOLORCHANGED ||
         (msg->message == WM_SETTINGCHANGE && msg->lParam != 0 &&
          lstrcmpW(reinterpret_cast<LPCWSTR>(msg->lParam), L"ImmersiveColorSet") == 0))) {
      applyTitleBarTheme(own);
    }
    return false;
  }

 private:
  QPointer<QWindow> window_;
};

}  // namespace

void followSystemTitleBarTheme(QWindow& window) {
  applyTitleBarTheme(reinterpret_cast<HWND>(window.winId()));
  new TitleBarThemeFilter(window);
}
#else
void followSystemTitleBarTheme(QWindow&) {}
#endif

}  // namespace pelmaro_host
