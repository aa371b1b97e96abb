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

 private:
  QPointer<QQuickWindow> window_;
  QPointer<const ambrel::ScreenService> screen_;
};

// Where a window of `size` sits centred in `area`, in whole logical pixels.
QPoint centredOrigin(const QRectF& area, const QSizeF& size);

}  // namespace pelmaro_host
