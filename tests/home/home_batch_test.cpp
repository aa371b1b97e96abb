#include <gtest/gtest.h>

#include "fixture_path.h"
#include "held_scanner.h"

#include <QtTest/QTest>

#include "home_program.h"

namespace {

using home_test::Program;
using test_support::HeldScanner;

// While a batch runs, the rows already read show their outcome and the
// results area counts the steps done.
TEST(HomeBatch, RowsFillInAndTheCountShowsWhileTheBatchRuns) {
  QTemporaryDir data;
  Program p(data.path());
  ASSERT_TRUE(p.result.started) << p.result.error.toStdString();
  HeldScanner slow(fixture("wifi.png"));
  p.qrs().setScanner(slow.scanner());
  p.dialog->answers = {{fixture("hello.png"), fixture("blank.png"), fixture("wifi.png")}};
  p.click("addButton");
  EXPECT_FALSE(p.find("progressCount")->property("visible").toBool());

  p.click("scanButton");
  // The count and the rows are published on their own rhythms: wait for both.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        return p.find("progressCount")->property("text").toString() == "2 of 3" &&
               p.rowText(p.row("resultList", 0), "rowIcon") == "qr_code_2" &&
               p.rowText(p.row("resultList", 1), "rowIcon") == "hide_image";
      },
      20000));
  EXPECT_TRUE(p.home().busy());
  EXPECT_TRUE(p.find("progressCount")->property("visible").toBool());
  EXPECT_EQ(p.rowText(p.row("resultList", 2), "rowIcon"), "help_outline");

  slow.release();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !p.home().busy(); }, 20000));
  Program::settle();
  EXPECT_FALSE(p.find("progressCount")->property("visible").toBool());
  EXPECT_EQ(p.rowText(p.row("resultList", 2), "rowIcon"), "qr_code_2");
}

// Stop takes the scan button's place while a batch runs; what was read
// stays, and the rows it did not reach say so.
TEST(HomeBatch, StopKeepsWhatWasReadAndTheRestSaysNotRead) {
  QTemporaryDir data;
  Program p(data.path());
  ASSERT_TRUE(p.result.started) << p.result.error.toStdString();
  HeldScanner slow(fixture("blank.png"));
  p.qrs().setScanner(slow.scanner());
  p.dialog->answers = {{fixture("hello.png"), fixture("blank.png"), fixture("wifi.png")}};
  p.click("addButton");
  EXPECT_FALSE(p.find("stopScanButton")->property("visible").toBool());

  p.click("scanButton");
  EXPECT_TRUE(p.find("stopScanButton")->property("visible").toBool());
  EXPECT_FALSE(p.find("scanButton")->property("visible").toBool());
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return p.rowText(p.row("resultList", 0), "rowIcon") == "qr_code_2"; }, 20000));
  p.click("stopScanButton");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !p.home().busy(); }, 20000));
  Program::settle();

  EXPECT_FALSE(p.find("stopScanButton")->property("visible").toBool());
  EXPECT_TRUE(p.find("scanButton")->property("visible").toBool());
  EXPECT_EQ(p.rowText(p.row("resultList", 0), "rowDetail"), "https://example.com/hello");
  for (int row : {1, 2}) {
    EXPECT_EQ(p.rowText(p.row("resultList", row), "rowIcon"), "help_outline");
    EXPECT_EQ(p.rowText(p.row("resultList", row), "rowDetail"), "Not read");
  }
}

// The scan button counts and reads the files without an outcome; once every
// file has one it reads them all again, as Shift+Ctrl+Enter always does.
TEST(HomeBatch, TheScanButtonReadsWhatHasNoOutcomeYet) {
  QTemporaryDir data;
  Program p(data.path());
  ASSERT_TRUE(p.result.started) << p.result.error.toStdString();
  p.show();
  HeldScanner reader(QString{});
  p.qrs().setScanner(reader.scanner());
  const QString hello = fixture("hello.png");
  const QString blank = fixture("blank.png");
  const QString wifi = fixture("wifi.png");
  const auto scanText = [&] { return p.find("scanButton")->property("text").toString(); };
  const auto batchEnds = [&] {
    ASSERT_TRUE(QTest::qWaitFor([&] { return !p.home().busy(); }, 20000));
    Program::settle();
  };
  p.dialog->answers = {{hello, blank}};
  p.click("addButton");
  p.click("scanButton");
  batchEnds();
  EXPECT_EQ(scanText(), "Decode 2 files");  // all read: all again

  p.dialog->answers = {{wifi}};
  p.click("addButton");
  EXPECT_EQ(scanText(), "Decode 1 file");
  p.click("scanButton");
  batchEnds();
  EXPECT_EQ(reader.batches->last(), QStringList{wifi});
  EXPECT_EQ(scanText(), "Decode 3 files");

  const qsizetype before = reader.batches->size();
  QTest::keyClick(p.window.get(), Qt::Key_Return, Qt::ShiftModifier | Qt::ControlModifier);
  batchEnds();
  ASSERT_EQ(reader.batches->size(), before + 1);
  EXPECT_EQ(reader.batches->last(), (QStringList{hello, blank, wifi}));
}

}  // namespace
