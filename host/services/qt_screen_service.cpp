#include "services/qt_screen_service.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace pelmaro_host {

QRectF QtScreenService::availableGeometryAtCursor() const {
  QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? QRectF(screen->availableGeometry()) : QRectF();
}

QPointF QtScreenService::cursorPosition() const { return QCursor::pos(); }

}  // namespace pelmaro_host
