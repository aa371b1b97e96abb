#include "services/screen_capture.h"

#include <QGuiApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QPixmap>
#include <QQmlComponent>
#include <QQuickImageProvider>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#ifdef PELMARO_HOST_DBUS
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>

#include "services/portal_bus.h"
#endif

namespace pelmaro_host {

namespace {

QFuture<QImage> failedFuture(const QString& why) {
  return QtFuture::makeExceptionalFuture<QImage>(
      std::make_exception_ptr(std::runtime_error(why.toStdString())));
}

// Hands the picture to the overlay's Image. Image requests may come from the
// scene graph's loader thread.
class PictureProvider final : public QQuickImageProvider {
 public:
  static constexpr const char* kId = "ambrel_region_picker";
  PictureProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

  QImage requestImage(const QString&, QSize* size, const QSize&) override {
    const QMutexLocker lock(&mutex_);
    if (size != nullptr) *size = picture_.size();
    return picture_;
  }
  void set(const QImage& picture) {
    const QMutexLocker lock(&mutex_);
    picture_ = picture;
  }

 private:
  QMutex mutex_;
  QImage picture_;
};

// The engine owns its providers; every picker on it shares the one.
PictureProvider* pictureProvider(QQmlEngine& engine) {
  if (auto* existing = dynamic_cast<PictureProvider*>(
          engine.imageProvider(QString::fromLatin1(PictureProvider::kId)))) {
    return existing;
  }
  auto* provider = new PictureProvider;
  engine.addImageProvider(QString::fromLatin1(PictureProvider::kId), provider);
  return provider;
}

// A few hundredths of a pixel of rounding must not add a whole pixel row.
constexpr qreal kSlack = 1e-6;

}  // namespace

QRect selectionInImage(const QRectF& selection, const QSizeF& shownSize, const QSize& imageSize) {
  if (shownSize.isEmpty() || imageSize.isEmpty()) return {};
  const QRectF r = selection.normalized();
  const qreal sx = imageSize.width() / shownSize.width();
  const qreal sy = imageSize.height() / shownSize.height();
  const qreal edges[] = {r.left() * sx, r.top() * sy, r.right() * sx, r.bottom() * sy};
  if (!std::all_of(std::begin(edges), std::end(edges), [](qreal v) { return std::isfinite(v); }))
    return {};
  const auto down = [](qreal v, int limit) {
    return static_cast<int>(std::clamp(std::floor(v + kSlack), 0.0, qreal(limit)));
  };
  const auto up = [](qreal v, int limit) {
    return static_cast<int>(std::clamp(std::ceil(v - kSlack), 0.0, qreal(limit)));
  };
  const int left = down(edges[0], imageSize.width());
  const int top = down(edges[1], imageSize.height());
  const int right = up(edges[2], imageSize.width());
  const int bottom = up(edges[3], imageSize.height());
  if (right <= left || bottom <= top) return {};
  return QRect(left, top, right - left, bottom - top);
}

RegionPicker::RegionPicker(QQmlEngine* engine, QObject* parent)
    : QObject(parent), engine_(engine) {}

RegionPicker::~RegionPicker() {
  // Hidden as it goes, the overlay must not call back into this half-gone
  // object.
  if (overlay_) overlay_->disconnect(this);
  delete overlay_.data();
  if (promise_) {
    promise_->addResult(QImage());
    promise_->finish();
  }
}

QFuture<QImage> RegionPicker::pick(const QImage& picture, QScreen* screen) {
  if (promise_) return failedFuture(QStringLiteral("a region is already being chosen"));
  if (engine_ == nullptr)
    return failedFuture(QStringLiteral("the region picker has no QML engine"));
  if (picture.isNull()) return failedFuture(QStringLiteral("the picture of the screen is empty"));

  QQmlComponent component(engine_,
                          QUrl(QStringLiteral("qrc:/qt/qml/Ambrel/AmbrelRegionPicker.qml")));
  QObject* made = component.create();
  auto* overlay = qobject_cast<QQuickWindow*>(made);
  if (overlay == nullptr) {
    delete made;
    return failedFuture(component.errorString());
  }
  overlay_ = overlay;
  picture_ = picture;
  pictureProvider(*engine_)->set(picture);
  // A new address each time, so the Image does not keep the last picture.
  static int shown = 0;
  overlay->setProperty("source", QUrl(QStringLiteral("image://%1/%2")
                                          .arg(QString::fromLatin1(PictureProvider::kId))
                                          .arg(++shown)));
  connect(overlay, SIGNAL(chosen(QRectF)), this, SLOT(choose(QRectF)));
  connect(overlay, SIGNAL(cancelled()), this, SLOT(cancel()));
  // Closed by the window manager (Alt+F4) is the same as giving up.
  connect(overlay, &QWindow::visibleChanged, this, [this](bool visible) {
    if (!visible) cancel();
  });

  promise_ = std::make_unique<QPromise<QImage>>();
  promise_->start();
  QFuture<QImage> future = promise_->future();
  if (screen != nullptr) {
    overlay->setScreen(screen);
    overlay->setGeometry(screen->geometry());
  }
  overlay->showFullScreen();
  overlay->raise();
  overlay->requestActivate();
  return future;
}

void RegionPicker::choose(const QRectF& selection) {
  if (!overlay_) return;
  const QRect pixels = selectionInImage(selection, overlay_->size(), picture_.size());
  // QImage::copy of an empty rectangle would be the whole picture.
  if (pixels.isEmpty()) {
    finish(QImage());
    return;
  }
  QImage region = picture_.copy(pixels);
  // The pixels are what counts from here on, not how the screen scaled them.
  region.setDevicePixelRatio(1);
  finish(region);
}

void RegionPicker::cancel() { finish(QImage()); }

void RegionPicker::finish(const QImage& region) {
  if (!promise_) return;
  const std::unique_ptr<QPromise<QImage>> promise = std::move(promise_);
  picture_ = QImage();
  if (engine_) pictureProvider(*engine_)->set(QImage());
  if (overlay_) {
    // Called from the overlay's own signal handlers: it goes once they return.
    overlay_->disconnect(this);
    overlay_->hide();
    overlay_->deleteLater();
    overlay_.clear();
  }
  promise->addResult(region);
  promise->finish();
}

// Window managers and compositors fade a hidden window out; a picture taken at
// once would still hold it.
constexpr int kStepAsideMs = 350;

QtScreenCapture::Route QtScreenCapture::platformRoute() {
  return QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ? Route::portal
                                                                              : Route::qt;
}

QtScreenCapture::QtScreenCapture(QQmlEngine* engine, QQuickWindow* window, Route route,
                                 const QString& portalBus, QObject* parent)
    : ambrel::ScreenCaptureService(parent),
      window_(window),
      picker_(new RegionPicker(engine, this)),
      route_(route),
      portalBus_(portalBus) {
  if (route_ == Route::portal) lookForPortal();
}

QtScreenCapture::~QtScreenCapture() {
  if (promise_) {
    promise_->addResult(QImage());
    promise_->finish();
  }
}

bool QtScreenCapture::available() const { return route_ == Route::qt || portal_; }

QFuture<QImage> QtScreenCapture::captureRegion() {
  if (promise_) return failedFuture(QStringLiteral("a capture is already running"));
  if (!available())
    return failedFuture(QStringLiteral("this desktop does not let programs see the screen"));
  promise_ = std::make_unique<QPromise<QImage>>();
  promise_->start();
  QFuture<QImage> future = promise_->future();
  stepAside();
  QTimer::singleShot(kStepAsideMs, this, [this] {
    if (route_ == Route::portal) {
      askPortal();
    } else {
      grabAndPick();
    }
  });
  return future;
}

void QtScreenCapture::stepAside() {
  screen_ = window_ ? window_->screen() : nullptr;
  // A minimised window is out of the picture already, and stays minimised
  // after a capture started from outside it.
  windowWasVisible_ =
      window_ && window_->isVisible() && !(window_->windowStates() & Qt::WindowMinimized);
  if (windowWasVisible_) window_->hide();
}

void QtScreenCapture::grabAndPick() {
  QScreen* screen = screen_ ? screen_.data() : QGuiApplication::primaryScreen();
  if (screen == nullptr) {
    fail(QStringLiteral("there is no screen"));
    return;
  }
  const QImage picture = screen->grabWindow(0).toImage();
  if (picture.isNull()) {
    fail(QStringLiteral("the screen could not be read"));
    return;
  }
  picker_->pick(picture, screen)
      .then(this, [this](const QImage& region) { finish(region); })
      .onFailed(this, [this](const std::exception& e) { fail(QString::fromLocal8Bit(e.what())); })
      .onFailed(this, [this] { fail(QStringLiteral("the region could not be chosen")); });
}

void QtScreenCapture::finish(const QImage& region) {
  if (windowWasVisible_ && window_) {
    window_->show();
    window_->raise();
    window_->requestActivate();
  }
  windowWasVisible_ = false;
  if (!promise_) return;
  const std::unique_ptr<QPromise<QImage>> promise = std::move(promise_);
  promise->addResult(region);
  promise->finish();
}

void QtScreenCapture::fail(const QString& why) {
  if (!promise_) return;
  // The exception travels in the promise; the window comes back all the same.
  const std::unique_ptr<QPromise<QImage>> promise = std::move(promise_);
  finish(QImage());
  promise->setException(std::make_exception_ptr(std::runtime_error(why.toStdString())));
  promise->finish();
}

#ifdef PELMARO_HOST_DBUS

namespace {
using portal::kRequest;
const QString kPortalService = portal::kService;
const QString kPortalPath = portal::kPath;
const QString kScreenshot = QStringLiteral("org.freedesktop.portal.Screenshot");
QDBusConnection portalConnection(const QString& address) { return portal::connection(address); }
}  // namespace

void QtScreenCapture::lookForPortal() {
  QDBusConnection bus = portalConnection(portalBus_);
  if (!bus.isConnected()) return;
  // Reading the interface's version starts the portal if it is not running
  // and fails when the desktop has no screenshot portal; the answer comes
  // later so that the start does not wait for it.
  QDBusMessage get = QDBusMessage::createMethodCall(
      kPortalService, kPortalPath, QStringLiteral("org.freedesktop.DBus.Properties"),
      QStringLiteral("Get"));
  get << kScreenshot << QStringLiteral("version");
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(get), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
    call->deleteLater();
    if (call->isError()) return;
    portal_ = true;
    Q_EMIT availableChanged();
  });
}

void QtScreenCapture::askPortal() {
  QDBusConnection bus = portalConnection(portalBus_);
  const QString token = QStringLiteral("pelmaro%1").arg(++portalRequests_);
  // Listening before asking: an answer that comes at once is not missed.
  portalRequest_ = portal::requestPath(bus, token);
  bus.connect(kPortalService, portalRequest_, kRequest, QStringLiteral("Response"), this,
              SLOT(portalResponse(uint, QVariantMap)));
  // A portal that crashes or quits while its tool is open never answers; the
  // window must not stay hidden for it.
  auto* watch = new QDBusServiceWatcher(kPortalService, bus,
                                        QDBusServiceWatcher::WatchForUnregistration, this);
  delete portalWatch_.data();
  portalWatch_ = watch;
  connect(watch, &QDBusServiceWatcher::serviceUnregistered, this, [this] {
    if (portalRequest_.isEmpty()) return;
    stopAwaitingPortal();
    fail(QStringLiteral("the screenshot portal left before it answered"));
  });

  QDBusMessage call = QDBusMessage::createMethodCall(kPortalService, kPortalPath, kScreenshot,
                                                     QStringLiteral("Screenshot"));
  // Interactive: the desktop's own screenshot tool lets the user pick the
  // region, and what it returns is used whole.
  call << QString()
       << QVariantMap{{QStringLiteral("handle_token"), token},
                      {QStringLiteral("interactive"), true},
                      {QStringLiteral("modal"), true}};
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
    w->deleteLater();
    QDBusConnection bus = portalConnection(portalBus_);
    const QDBusPendingReply<QDBusObjectPath> reply = *w;
    if (reply.isError()) {
      stopAwaitingPortal();
      fail(reply.error().message());
      return;
    }
    // Portals older than the naming rule choose their own path.
    const QString path = reply.value().path();
    if (path != portalRequest_ && !portalRequest_.isEmpty()) {
      bus.disconnect(kPortalService, portalRequest_, kRequest, QStringLiteral("Response"), this,
                     SLOT(portalResponse(uint, QVariantMap)));
      portalRequest_ = path;
      bus.connect(kPortalService, portalRequest_, kRequest, QStringLiteral("Response"), this,
                  SLOT(portalResponse(uint, QVariantMap)));
    }
  });
}

void QtScreenCapture::stopAwaitingPortal() {
  portalConnection(portalBus_)
      .disconnect(kPortalService, portalRequest_, kRequest, QStringLiteral("Response"), this,
                  SLOT(portalResponse(uint, QVariantMap)));
  portalRequest_.clear();
  if (portalWatch_) portalWatch_->deleteLater();
  portalWatch_.clear();
}

void QtScreenCapture::portalResponse(uint response, const QVariantMap& results) {
  stopAwaitingPortal();
  // 0: done, 1: the user cancelled, anything else: the portal gave up.
  if (response == 1) {
    finish(QImage());
    return;
  }
  if (response != 0) {
    fail(QStringLiteral("the screenshot portal ended the request (%1)").arg(response));
    return;
  }
  const QString path = QUrl(results.value(QStringLiteral("uri")).toString()).toLocalFile();
  QImage picture(path);
  if (picture.isNull()) {
    fail(QStringLiteral("the screenshot portal's picture could not be read"));
    return;
  }
  picture.setDevicePixelRatio(1);
  finish(picture);
}

#else

// Without QtDBus there is no way to the portal: Wayland has no capture.
void QtScreenCapture::lookForPortal() {}
void QtScreenCapture::askPortal() { fail(QStringLiteral("this build has no D-Bus")); }
void QtScreenCapture::stopAwaitingPortal() {}
void QtScreenCapture::portalResponse(uint, const QVariantMap&) {}

#endif

}  // namespace pelmaro_host
