#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtTest/QTest>

#include "private_bus.h"
#include "services/screen_capture.h"

// Capture through the desktop's screenshot portal, as on Wayland, against a
// portal of the test's own on a private D-Bus.

namespace {

// The Screenshot interface of xdg-desktop-portal: it answers each request
// with its Response signal on the request's own path.
class FakePortal : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")
  Q_PROPERTY(uint version READ version)

 public:
  explicit FakePortal(const QDBusConnection& bus) : bus_(bus) {}
  uint version() const { return 2; }

  uint response = 0;    // 0 done, 1 cancelled by the user, 2 failed
  bool answers = true;  // false: the request is left open, as by a crashed tool
  int asked = 0;
  QString picture;
  QVariantMap lastOptions;

 public slots:
  QDBusObjectPath Screenshot(const QString&, const QVariantMap& options, const QDBusMessage& call) {
    lastOptions = options;
    ++asked;
    QString sender = call.service().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2")
                             .arg(sender, options.value(QStringLiteral("handle_token")).toString());
    // The answer comes once the user is done, after the call has returned.
    if (!answers) return QDBusObjectPath(path);
    QTimer::singleShot(0, this, [this, path] {
      QDBusMessage signal = QDBusMessage::createSignal(
          path, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
      signal << response
             << QVariantMap{{QStringLiteral("uri"), QUrl::fromLocalFile(picture).toString()}};
      bus_.send(signal);
    });
    return QDBusObjectPath(path);
  }

 private:
  QDBusConnection bus_;
};

using Capture = pelmaro_host::QtScreenCapture;

TEST(ScreenPortal, ThePortalsPictureIsUsedWholeAndWithoutOneCaptureIsOff) {
  PrivateBus bus;
  if (bus.address.isEmpty()) GTEST_SKIP() << "dbus-daemon could not be started";
  QQmlEngine engine;
  QQuickWindow window;
  // Asks while the desktop has no portal.
  const Capture before(&engine, &window, Capture::Route::portal, bus.address);

  QTemporaryDir folder;
  QImage picture(320, 200, QImage::Format_RGB32);
  picture.fill(0xFF208040);
  const QString saved = folder.filePath(QStringLiteral("Screenshot.png"));
  ASSERT_TRUE(picture.save(saved));

  QDBusConnection portalSide =
      QDBusConnection::connectToBus(bus.address, QStringLiteral("fake portal"));
  ASSERT_TRUE(portalSide.isConnected());
  FakePortal portal(portalSide);
  ASSERT_TRUE(portalSide.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
  ASSERT_TRUE(portalSide.registerObject(
      QStringLiteral("/org/freedesktop/portal/desktop"), &portal,
      QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties));
  portal.picture = saved;

  window.setGeometry(40, 40, 300, 200);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  Capture capture(&engine, &window, Capture::Route::portal, bus.address);
  ASSERT_TRUE(QTest::qWaitFor([&] { return capture.available(); }, 5000));
  // The earlier question went the same way and was answered first: no portal.
  EXPECT_FALSE(before.available());

  const struct {
    const char* what;
    uint response;
    bool fails;
    bool kept;
  } cases[] = {
      {"done", 0, false, true},
      {"cancelled", 1, false, false},
      {"failed", 2, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    portal.response = c.response;
    const QFuture<QImage> captured = capture.captureRegion();
    EXPECT_FALSE(window.isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return captured.isFinished(); }, 5000));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(portal.lastOptions.value(QStringLiteral("interactive")), QVariant(true));
    if (c.fails) {
      EXPECT_THROW(captured.result(), std::exception);
      continue;
    }
    if (c.kept) {
      EXPECT_EQ(captured.result().convertToFormat(QImage::Format_RGB32), picture);
    } else {
      EXPECT_TRUE(captured.result().isNull());
    }
  }

  // A portal that leaves the bus before it answers: the window comes back
  // and the capture fails instead of waiting for ever.
  portal.answers = false;
  const int askedBefore = portal.asked;
  const QFuture<QImage> abandoned = capture.captureRegion();
  ASSERT_TRUE(QTest::qWaitFor([&] { return portal.asked > askedBefore; }, 5000));
  EXPECT_FALSE(window.isVisible());
  ASSERT_TRUE(portalSide.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop")));
  ASSERT_TRUE(QTest::qWaitFor([&] { return abandoned.isFinished(); }, 5000));
  EXPECT_THROW(abandoned.result(), std::exception);
  EXPECT_TRUE(window.isVisible());
}

}  // namespace

#include "screen_portal_test.moc"
