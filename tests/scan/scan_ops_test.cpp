#include <gtest/gtest.h>

#ifndef _WIN32
#include <unistd.h>
#endif
#include "fixture_path.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include "logic/operations/scan_ops.h"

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

#ifndef _WIN32
// A file that exists but cannot be opened gives the system's message, not
// "missing". Root reads any file, so as root the scan runs in pelmaro-scan
// under an unprivileged user.
TEST(ScanOps, UnreadableFileGivesTheSystemsMessage) {
  QTemporaryDir dir;
  const QString path = dir.filePath("locked.png");
  ASSERT_TRUE(QFile::copy(fixture("hello.png"), path));
  ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                    QFileDevice::ExeOther));
  ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::Permissions()));

  QString error;
  if (geteuid() != 0) {
    const ScanOutcome o = ScanOps::scanOne(path);
    ASSERT_TRUE(o.error());
    error = *o.error();
  } else {
    QProcess p;
    p.start("setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups",
                        QStringLiteral(PELMARO_SCAN_EXE), path});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
      GTEST_SKIP() << "cannot run as an unprivileged user: " << p.readAllStandardError().data();
    }
    const QList<QByteArray> fields = p.readAllStandardOutput().trimmed().split('\t');
    ASSERT_GE(fields.size(), 2);
    error = QString::fromUtf8(fields[1]);
  }
  EXPECT_NE(error, "missing");
  EXPECT_TRUE(error.contains("Permission denied", Qt::CaseInsensitive)) << error.toStdString();
}
#endif

}  // namespace
