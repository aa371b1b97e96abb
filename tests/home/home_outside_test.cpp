#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include "home_program.h"
#include "qr_image.h"

// What comes from outside the window, played by the test: captures started
// by the system-wide shortcut, whose outcome is told by the clipboard and a
// notification, and files handed over by another start.

namespace {

using home_test::listedAndRead;
using home_test::Program;

QImage onGround(const QList<QImage>& codes) {
  QImage region(40 + 420 * int(codes.size()), 460, QImage::Format_RGB32);
  region.fill(Qt::white);
  QPainter painter(&region);
  for (int i = 0; i < codes.size(); ++i) painter.drawImage(20 + 420 * i, 20, codes[i]);
  return region;
}

QString clipboardText() { return QGuiApplication::clipboard()->text(); }

TEST(HomeOutside, ACaptureFromOutsideIsToldWhereTheUserIs) {
  QTemporaryDir data;
  Program p(data.path());
  ASSERT_TRUE(p.result.started) << p.result.error.toStdString();
  p.show();
  ASSERT_TRUE(p.requests->listening);
  auto& told = p.notifications->shown;
  QGuiApplication::clipboard()->setText(QStringLiteral("before"));

  struct Case {
    const char* name;
    QList<QImage> codes;
    QString clipboard;  // after the capture
    QString title;      // of the notification; none when empty
    QString body;
    QStringList actions;
  };
  const QString wifi = QStringLiteral("WIFI:T:WPA;S:Home;P:hunter22;;");
  const Case cases[] = {
      {"a link",
       {qrImage("https://example.com/snip")},
       "https://example.com/snip",
       "Copied",
       "https://example.com/snip",
       {"open", "show"}},
      {"a secret",
       {qrImage(wifi)},
       wifi,
       "Copied",
       "The secret is on the clipboard and not shown here",
       {"show"}},
      {"nothing", {}, wifi, "No QR code found", "", {"show"}},
      {"several codes", {qrImage("left"), qrImage("right")}, wifi, "", "", {}},
  };
  int files = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t before = told.size();
    p.capture->answer = onGround(c.codes);
    p.requests->capture();
    ASSERT_TRUE(listedAndRead(p, ++files));
    Program::settle();
    EXPECT_EQ(clipboardText(), c.clipboard);
    if (c.title.isEmpty()) {
      EXPECT_EQ(told.size(), before);
      // Several codes to choose from: the window shows them.
      EXPECT_TRUE(p.home().details()->open());
      EXPECT_EQ(p.home().details()->path(), p.home().files()->pathAt(files - 1));
      continue;
    }
    ASSERT_EQ(told.size(), before + 1);
    EXPECT_EQ(told.back().title, c.title);
    EXPECT_EQ(told.back().body, c.body);
    EXPECT_EQ(told.back().actions, c.actions);
  }

  // Open on the link's notification: its row, its details and the question
  // whether to open it.
  p.home().details()->close();
  p.notifications->shown.clear();
  p.capture->answer = onGround({qrImage("https://example.com/again")});
  p.requests->capture();
  ASSERT_TRUE(listedAndRead(p, ++files));
  p.notifications->press(QStringLiteral("open"));
  Program::settle();
  EXPECT_TRUE(p.home().details()->open());
  EXPECT_EQ(p.home().details()->path(), p.home().files()->pathAt(files - 1));
  EXPECT_TRUE(p.find("linkConfirmDialog")->property("visible").toBool());
}

TEST(HomeOutside, WithoutNotificationsOrCopyingTheWindowShowsTheRow) {
  QTemporaryDir data;
  Program p(data.path());
  ASSERT_TRUE(p.result.started) << p.result.error.toStdString();
  p.show();
  p.notifications->available = false;
  p.capture->answer = onGround({qrImage("told in the window")});
  p.requests->capture();
  ASSERT_TRUE(listedAndRead(p, 1));
  Program::settle();
  EXPECT_EQ(clipboardText(), "told in the window");
  EXPECT_TRUE(p.home().details()->open());
  EXPECT_EQ(p.home().details()->path(), p.home().files()->pathAt(0));

  // Not to be copied: the clipboard keeps what it had, and the window shows
  // the code with its own copy button.
  p.notifications->available = true;
  p.home().details()->close();
  p.home().captureSettings()->setCopyAutomatically(false);
  p.capture->answer = onGround({qrImage("left where it is")});
  p.requests->capture();
  ASSERT_TRUE(listedAndRead(p, 2));
  Program::settle();
  EXPECT_EQ(clipboardText(), "told in the window");
  EXPECT_TRUE(p.notifications->shown.empty());
  EXPECT_EQ(p.home().details()->path(), p.home().files()->pathAt(1));
}

TEST(HomeOutside, FilesFromAnotherStartAreAddedAndRead) {
  QTemporaryDir data;
  Program p(data.path());
  ASSERT_TRUE(p.result.started) << p.result.error.toStdString();
  p.show();
  const QString file = QDir(data.path()).filePath("opened.png");
  ASSERT_TRUE(qrImage("opened with").save(file));
  p.requests->openFiles({file, QDir(data.path()).filePath("gone.png")});
  ASSERT_TRUE(listedAndRead(p, 1));
  Program::settle();
  EXPECT_EQ(p.rowText(p.row("resultList", 0), "rowDetail"), "opened with");
}

}  // namespace
