#include "title_bar_theme.h"

#include <QWindow>

#ifdef _WIN32
#include "platform/os/system_theme.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QPointer>
#endif

namespace pelmaro_host {

#ifdef _WIN32
namespace {

void applyTitleBarTheme(HWND window) {
  if (const auto error = ambrel::os::applyTitleBarTheme(window)) {
    qWarning("%s", error->message.c_str());
  }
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
    if (!ambrel::os::isThemeChangeMessage(msg->message, msg->lParam)) return false;
    // winId() makes a native window for a window that has none: once the
    // window is closed, asking it would make a new one for every message, and
    // the program would never end.
    if (window_->handle() == nullptr) return false;
    const HWND own = reinterpret_cast<HWND>(window_->winId());
    if (msg->hwnd == own) applyTitleBarTheme(own);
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
