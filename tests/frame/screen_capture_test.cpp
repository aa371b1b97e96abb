#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QtTest/QTest>

#include "frame_test_support.h"
#include "services/screen_capture.h"

// The host's screen capture: where a dragged rectangle lands in the picture's
// pixels, and the real overlay driven by the mouse and the keyboard.

namespace {

using pelmaro_host::selectionInImage;

TEST(ScreenCapture, SelectionLandsOnThePicturesPixels) {
  const struct {
    const char* what;
    QRectF selection;
    QSizeF shown;
    QSize image;
    QRect expected;
  } cases[] = {
      {"same size", {10, 20, 100, 50}, {800, 600}, {800, 600}, {10, 20, 100, 50}},
      {"ratio 2", {10, 20, 100, 50}, {800, 600}, {1600, 1200}, {20, 40, 200, 100}},
      {"ratio 1.25 widens to whole pixels",
       {10, 10, 30, 30},
       {1536, 864},
       {1920, 1080},
       {12, 12, 38, 38}},
      {"ratio 1.5, half pixels", {1, 1, 1, 1}, {100, 100}, {150, 150}, {1, 1, 2, 2}},
      {"dragged up and left", {110, 70, -100, -50}, {800, 600}, {1600, 1200}, {20, 40, 200, 100}},
      {"over the top-left edge", {-10, -10, 50, 50}, {100, 100}, {100, 100}, {0, 0, 40, 40}},
      {"over the bottom-right edge", {80, 80, 50, 50}, {100, 100}, {200, 200}, {160, 160, 40, 40}},
      {"outside", {200, 200, 10, 10}, {100, 100}, {100, 100}, {}},
      {"empty", {10, 10, 0, 30}, {100, 100}, {100, 100}, {}},
      {"nothing shown", {10, 10, 5, 5}, {0, 0}, {100, 100}, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(selectionInImage(c.selection, c.shown, c.image), c.expected) << c.what;
  }
}

// Every pixel differs from its neighbours, so a crop shows where it came from.
QImage pattern(const QSize& size) {
  QImage image(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x)
      image.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 16 + y / 256));
  }
  return image;
}

QQuickWindow* shownOverlay() {
  for (QWindow* window : QGuiApplication::topLevelWindows()) {
    if (window->objectName() == QLatin1String("regionPicker") && window->isVisible())
      return qobject_cast<QQuickWindow*>(window);
  }
  return nullptr;
}

void drag(QQuickWindow* overlay, QPoint from, QPoint to) {
  QTest::mousePress(overlay, Qt::LeftButton, {}, from);
  QTest::mouseMove(overlay, (from + to) / 2);
  QTest::mouseMove(overlay, to);
  QTest::mouseRelease(overlay, Qt::LeftButton, {}, to);
}

// A picture at twice the screen's size, as a screen with a device pixel ratio
// of two gives it: the drag in the overlay's points becomes twice the pixels.
TEST(ScreenCapture, TheOverlayKeepsTheDraggedRegion) {
  QQmlEngine engine;
  pelmaro_host::RegionPicker picker(&engine);
  QScreen* screen = QGuiApplication::primaryScreen();
  const QImage picture = pattern(screen->geometry().size() * 2);
  const QFuture<QImage> picked = picker.pick(picture, screen);
  QQuickWindow* overlay = shownOverlay();
  ASSERT_NE(overlay, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(overlay));
  EXPECT_EQ(overlay->size(), screen->geometry().size());

  drag(overlay, QPoint(110, 70), QPoint(10, 20));
  frame_test::settle();
  ASSERT_TRUE(picked.isFinished());
  EXPECT_EQ(picked.result(), picture.copy(20, 40, 200, 100));
  EXPECT_EQ(shownOverlay(), nullptr);
}

TEST(ScreenCapture, EscapeTheRightButtonOrClosingGivesUp) {
  const struct {
    const char* what;
    void (*act)(QQuickWindow*);
  } cases[] = {
      {"escape", [](QQuickWindow* w) { QTest::keyClick(w, Qt::Key_Escape); }},
      {"right button",
       [](QQuickWindow* w) {
         QTest::mouseClick(w, Qt::RightButton, {}, {50, 50});
       }},
      {"closed", [](QQuickWindow* w) { w->close(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QQmlEngine engine;
    pelmaro_host::RegionPicker picker(&engine);
    QScreen* screen = QGuiApplication::primaryScreen();
    const QFuture<QImage> picked = picker.pick(pattern(screen->geometry().size()), screen);
    QQuickWindow* overlay = shownOverlay();
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(overlay));
    c.act(overlay);
    frame_test::settle();
    ASSERT_TRUE(picked.isFinished());
    EXPECT_TRUE(picked.result().isNull());
    EXPECT_EQ(shownOverlay(), nullptr);
  }
}

// The whole way on the offscreen screen: the window steps aside, the screen
// is taken, the region is chosen and the window comes back.
TEST(ScreenCapture, TheWindowStepsAsideAndComesBack) {
  QQmlEngine engine;
  QQuickWindow window;
  window.setGeometry(40, 40, 300, 200);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  pelmaro_host::QtScreenCapture capture(&engine, &window);
  ASSERT_TRUE(capture.available());
  const QFuture<QImage> captured = capture.captureRegion();
  EXPECT_FALSE(window.isVisible());
  ASSERT_TRUE(QTest::qWaitFor([] { return shownOverlay() != nullptr; }, 5000));
  QQuickWindow* overlay = shownOverlay();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(overlay));
  EXPECT_FALSE(window.isVisible());

  drag(overlay, QPoint(10, 10), QPoint(60, 40));
  ASSERT_TRUE(QTest::qWaitFor([&] { return captured.isFinished(); }, 5000));
  const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
  // A fractional ratio may widen the region by the one pixel it touches.
  EXPECT_NEAR(captured.result().width(), 50 * ratio, 1);
  EXPECT_NEAR(captured.result().height(), 30 * ratio, 1);
  EXPECT_TRUE(window.isVisible());
}

}  // namespace
