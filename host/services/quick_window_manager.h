#pragma once

#include <QPointer>
#include <QQuickWindow>

#include "app/native_services.h"

namespace pelmaro_host {

// Sizes, titles, shows and focuses the host's top-level window.
class QuickWindowManager final : public ambrel::WindowManagerService {
  Q_OBJECT
 public:
  QuickWindowManager(QQuickWindow* window, const ambrel::ScreenService* screen,
                     QObject* parent = nullptr);

  bool ensureInitialized() override;
  bool waitUntilReadyToShow(const ambrel::WindowOptions& options,
                            std::function<void()> onReady) override;
  bool show() override;
  bool focus() override;

 protected:
  // The window's close: where it is then is stored.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void keepPlacement(QQuickWindow& window,
                     std::function<void(const ambrel::WindowPlacement&)> store);

  QPointer<QQuickWindow> window_;
  QPointer<const ambrel::ScreenService> screen_;
  bool maximizeOnShow_ = false;
  QRect normalFrame_;
  std::function<void(const ambrel::WindowPlacement&)> store_;
};

}  // namespace pelmaro_host
