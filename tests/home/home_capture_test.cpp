#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include "home_program.h"
#include "qr_image.h"

// Capturing a region of the screen, with the screen and the user's choice
// played by the test's capture service: the region is kept like a pasted
// image.

namespace {

using home_test::listedAndRead;
using home_test::pastedFolder;
using home_test::pastedNames;
using home_test::Program;

// A screen with two codes on it, and where each one is.
struct Screen {
  QImage image{1920, 1080, QImage::Format_RGB32};
  QRect first, second;
  Screen() {
    image.fill(0xFF3060A0);
    QPainter painter(&image);
    const QImage a = qrImage("https://example.com/first");
    const QImage b = qrImage("second on screen");
    first = QRect(QPoint(200, 150), a.size());
    second = QRect(QPoint(1100, 500), b.size());
    painter.drawImage(first.topLeft(), a);
    painter.drawImage(second.topLeft(), b);
  }
};

TEST(HomeCapture, TheRegionIsKeptListedAndReadFromTheButtonOrTheKeys) {
  QTemporaryDir data;
  Program p(data.path());
  ASSERT_TRUE(p.result.started) << p.result.error.toStdString();
  p.show();
  const Screen screen;

  p.capture->answer = screen.image.copy(screen.first.adjusted(-20, -20, 20, 20));
  p.click("captureButton");
  ASSERT_TRUE(listedAndRead(p, 1));
  Program::settle();
  QStringList names = pastedNames(data);
  ASSERT_EQ(names.size(), 1);
  EXPECT_TRUE(names.first().startsWith("pasted-") && names.first().endsWith(".png"));
  EXPECT_EQ(QImage(QDir(pastedFolder(data)).filePath(names.first())).size(),
            p.capture->answer.size());
  EXPECT_EQ(p.rowText(p.row("resultList", 0), "rowName"), names.first());
  EXPECT_EQ(p.rowText(p.row("resultList", 0), "rowDetail"), "https://example.com/first");

  p.capture->answer = screen.image.copy(screen.second.adjusted(-20, -20, 20, 20));
  QTest::keyClick(p.window.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_TRUE(listedAndRead(p, 2));
  Program::settle();
  EXPECT_EQ(p.capture->asked, 2);
  EXPECT_EQ(pastedNames(data).size(), 2);
  EXPECT_EQ(p.rowText(p.row("resultList", 1), "rowDetail"), "second on screen");

  // A kept region goes with its row, like a pasted image, once the clear
  // can no longer be undone.
  p.click("clearButton");
  EXPECT_EQ(pastedNames(data).size(), 2);
  p.home().undo()->letGo();
  EXPECT_TRUE(pastedNames(data).isEmpty());
}

TEST(HomeCapture, CancellingChangesNothing) {
  QTemporaryDir data;
  Program p(data.path());
  ASSERT_TRUE(p.result.started) << p.result.error.toStdString();
  p.show();
  p.click("captureButton");
  EXPECT_EQ(p.capture->asked, 1);
  EXPECT_EQ(p.home().fileCount(), 0);
  EXPECT_FALSE(QFileInfo::exists(pastedFolder(data)));
  EXPECT_FALSE(p.find("snackBar")->property("visible").toBool());
}

TEST(HomeCapture, WithoutCaptureTheButtonIsOffAndSaysWhy) {
  QTemporaryDir data;
  Program p(data.path());
  ASSERT_TRUE(p.result.started) << p.result.error.toStdString();
  p.show();
  QObject* button = p.find("captureButton");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->property("tooltip").toString(), "Capture a screen region…");

  p.capture->setAvailable(false);
  Program::settle();
  EXPECT_FALSE(button->property("enabled").toBool());
  EXPECT_EQ(button->property("tooltip").toString(),
            "Screen capture is not available on this desktop");
  EXPECT_EQ(p.eval(button, "Accessible.name").toString(),
            "Screen capture is not available on this desktop");
  QTest::keyClick(p.window.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  Program::settle();
  EXPECT_EQ(p.capture->asked, 0);

  // A desktop that answers late turns it on.
  p.capture->setAvailable(true);
  Program::settle();
  EXPECT_TRUE(button->property("enabled").toBool());
}

TEST(HomeCapture, AFailedCaptureOrWriteIsReported) {
  const struct {
    const char* what;
    bool captureFails;
    const char* message;
  } cases[] = {
      {"capture", true, "The screen could not be captured"},
      {"write", false, "The captured image could not be saved"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir data;
    // A file where the pasted folder should be: nothing can be written there.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(pastedFolder(data)).path()));
    QFile blocker(pastedFolder(data));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Program p(data.path());
    ASSERT_TRUE(p.result.started) << p.result.error.toStdString();
    p.capture->fails = c.captureFails;
    p.show();
    p.capture->answer = qrImage("x");
    p.click("captureButton");
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return p.find("snackBar")->property("visible").toBool(); }, 5000));
    EXPECT_EQ(p.find("snackBarText")->property("text").toString(), c.message);
    EXPECT_EQ(p.home().fileCount(), 0);
  }
}

}  // namespace
