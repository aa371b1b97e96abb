#pragma once

#include <QFuture>
#include <QImage>
#include <QPointer>
#include <QPromise>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QRect>
#include <QRectF>
#include <QScreen>
#include <QSizeF>
#include <QVariantMap>
#include <memory>

#include "app/native_services.h"

namespace pelmaro_host {

// Where a rectangle drawn over a picture shown at `shownSize` lies in the
// picture's own pixels (`imageSize`). A screen picture has the screen's device
// pixels while the window that shows it counts logical ones, so the rectangle
// is scaled by their ratio, widened to the pixels it touches and kept inside
// the picture. Empty when nothing of it is inside.
QRect selectionInImage(const QRectF& selection, const QSizeF& shownSize, const QSize& imageSize);

// Shows a picture of a screen over the whole of that screen (Ambrel's
// AmbrelRegionPicker) and lets the user drag out the part to keep.
class RegionPicker final : public QObject {
  Q_OBJECT
 public:
  explicit RegionPicker(QQmlEngine* engine, QObject* parent = nullptr);
  ~RegionPicker() override;

  // Completes with the chosen part of `picture`, or a null image when the user
  // gives up; fails when the overlay cannot be made. One pick at a time: a
  // second call while one is open fails.
  QFuture<QImage> pick(const QImage& picture, QScreen* screen);

 private slots:
  void choose(const QRectF& selection);
  void cancel();

 private:
  void finish(const QImage& region);

  QPointer<QQmlEngine> engine_;
  QPointer<QQuickWindow> overlay_;
  QImage picture_;
  std::unique_ptr<QPromise<QImage>> promise_;
};

// Screen capture with Qt on X11 and Windows, and through the desktop's
// screenshot portal on Wayland, where a program may not read the screen.
class QtScreenCapture final : public ambrel::ScreenCaptureService {
  Q_OBJECT
 public:
  // How the screen is reached: Qt reads it, or the desktop's screenshot
  // portal is asked, over the D-Bus at `portalBus` (empty: the session bus).
  enum class Route { qt, portal };
  // The portal on Wayland, Qt everywhere else.
  static Route platformRoute();

  QtScreenCapture(QQmlEngine* engine, QQuickWindow* window, Route route = platformRoute(),
                  const QString& portalBus = {}, QObject* parent = nullptr);
  ~QtScreenCapture() override;

  bool available() const override;
  QFuture<QImage> captureRegion() override;

 private slots:
  void portalResponse(uint response, const QVariantMap& results);

 private:
  void stepAside();
  void grabAndPick();
  void askPortal();
  // Stops listening for the portal's answer.
  void stopAwaitingPortal();
  void finish(const QImage& region);
  void fail(const QString& why);
  void lookForPortal();

  QPointer<QQuickWindow> window_;
  RegionPicker* picker_;
  Route route_;
  QString portalBus_;
  bool portal_ = false;
  QPointer<QScreen> screen_;
  bool windowWasVisible_ = false;
  QString portalRequest_;
  int portalRequests_ = 0;
  // Watches the portal while it owes an answer: one that leaves the bus
  // never sends it.
  QPointer<QObject> portalWatch_;
  std::unique_ptr<QPromise<QImage>> promise_;
};

}  // namespace pelmaro_host
