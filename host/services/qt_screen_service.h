#pragma once

#include "app/native_services.h"

namespace pelmaro_host {

// Display geometry and the cursor position from QScreen and QCursor.
class QtScreenService final : public ambrel::ScreenService {
  Q_OBJECT
 public:
  using ambrel::ScreenService::ScreenService;
  QRectF availableGeometryAtCursor() const override;
  QPointF cursorPosition() const override;
};

}  // namespace pelmaro_host
