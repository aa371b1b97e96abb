#include <gtest/gtest.h>

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include "platform/whole_file.h"

#ifdef Q_OS_LINUX
#include "full_disk.h"
#endif

namespace {

QByteArray contentOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

TEST(WholeFile, WritesAndReplacesWhole) {
  QTemporaryDir dir;
  const QString path = dir.filePath("results.csv");
  EXPECT_FALSE(ambrel::saveWhole(path, "first"));
  EXPECT_FALSE(ambrel::saveWhole(path, QByteArray(100000, 'x')));
  EXPECT_EQ(contentOf(path), QByteArray(100000, 'x'));
  const auto refused = ambrel::saveWhole(dir.filePath("no/such/folder/results.csv"), "x");
  ASSERT_TRUE(refused);
  EXPECT_FALSE(refused->isEmpty());
}

#ifdef Q_OS_LINUX
// On a full disk nothing is called saved: neither a small file, which Qt's
// save file would hold in its buffer and then commit empty, nor a large one;
// a file that was there keeps its content, and no new one appears.
TEST(WholeFile, AFullDiskIsAFailureAndChangesNothing) {
  QTemporaryDir dir;
  const QString kept = dir.filePath("kept.json");
  ASSERT_FALSE(ambrel::saveWhole(kept, "old"));
  for (const qsizetype size : {qsizetype(2000), qsizetype(200000)}) {
    const QString fresh = dir.filePath(QStringLiteral("new-%1.png").arg(size));
    const FullDisk full(100);
    const auto replaced = ambrel::saveWhole(kept, QByteArray(size, 'n'));
    const auto made = ambrel::saveWhole(fresh, QByteArray(size, 'n'));
    EXPECT_TRUE(replaced) << size;
    EXPECT_TRUE(made) << size;
    EXPECT_EQ(contentOf(kept), "old") << size;
    EXPECT_FALSE(QFile::exists(fresh)) << size;
  }
  // What Qt's save file alone does with the small one.
  const QString plain = dir.filePath("plain.png");
  {
    const FullDisk full(100);
    QSaveFile file(plain);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(2000, 'n'));
    if (!file.commit()) GTEST_SKIP() << "this Qt reports the full disk itself";
  }
  EXPECT_LT(QFile(plain).size(), 2000) << "Qt's save file committed a short file";
}
#endif

}  // namespace
