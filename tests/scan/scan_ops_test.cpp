#include <gtest/gtest.h>

#include <unistd.h>
#include "fixture_path.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include "scan_ops.h"

using namespace pelmaro;

namespace {

// Runs a batch the way the interface does: continuation on the main thread,
// the event loop turning meanwhile.
QList<ScanOutcome> scanOnEventLoop(const QStringList& paths) {
  QList<ScanOutcome> outcomes;
  bool done = false;
  bool onMainThread = false;
  ScanOps::scan(paths).then(qApp, [&](const QList<ScanOutcome>& result) {
    outcomes = result;
    onMainThread = QThread::currentThread() == qApp->thread();
    done = true;
  });
  EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 20000));
  EXPECT_TRUE(onMainThread);
  return outcomes;
}

TEST(ScanOps, EmptyBatchGivesNoOutcomes) { EXPECT_TRUE(scanOnEventLoop({}).isEmpty()); }

TEST(ScanOps, OneOutcomePerPathInOrderWhateverEachFileHolds) {
  QTemporaryDir dir;
  const QString gone = dir.filePath("gone.png");
  const QStringList paths{fixture("hello.png"), fixture("truncated.png"), dir.path(),          gone,
                          fixture("note.txt"),  fixture("blank.png"),     fixture("hello.png")};
  const auto outcomes = scanOnEventLoop(paths);
  ASSERT_EQ(outcomes.size(), paths.size());
  for (int i = 0; i < paths.size(); ++i) EXPECT_EQ(outcomes[i].path(), paths[i]);
  EXPECT_EQ(*outcomes[0].text(), "https://example.com/hello");
  EXPECT_EQ(*outcomes[1].error(), "unsupported");
  EXPECT_EQ(*outcomes[2].error(), "missing");  // a directory
  EXPECT_EQ(*outcomes[3].error(), "missing");
  EXPECT_EQ(*outcomes[4].error(), "unsupported");
  EXPECT_EQ(*outcomes[5].error(), "noqr");
  EXPECT_EQ(*outcomes[6].text(), "https://example.com/hello");  // listed twice, scanned twice
}

TEST(ScanOps, FileRemovedAfterListingIsMissing) {
  QTemporaryDir dir;
  const QString path = dir.filePath("later.png");
  ASSERT_TRUE(QFile::copy(fixture("hello.png"), path));
  const QStringList paths{path};
  ASSERT_TRUE(QFile::remove(path));
  EXPECT_EQ(*scanOnEventLoop(paths).at(0).error(), "missing");
}

TEST(ScanOps, UnreadableFileGivesTheSystemsMessage) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads files whatever their mode";
  QTemporaryDir dir;
  const QString path = dir.filePath("locked.png");
  ASSERT_TRUE(QFile::copy(fixture("hello.png"), path));
  ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::Permissions()));
  const ScanOutcome o = ScanOps::scanOne(path);
  ASSERT_TRUE(o.error());
  EXPECT_NE(*o.error(), "missing");
  EXPECT_TRUE(o.error()->contains("Permission denied", Qt::CaseInsensitive))
      << o.error()->toStdString();
}

}  // namespace
