#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "logic/operations/scan_ops.h"

using namespace pelmaro;

namespace {

// The public zxing-cpp sample set: every image with an expected text beside it
// must read exactly that text or nothing, and at least as many as the plain
// two-attempt pipeline reads must be read.
TEST(Corpus, ReadsTheSampleImagesWithoutAWrongText) {
  const QString root = QStringLiteral(PELMARO_CORPUS_DIR);
  if (!QFileInfo(root).isDir()) GTEST_SKIP() << "no sample corpus at " << root.toStdString();
  int images = 0;
  int read = 0;
  QDirIterator it(root, {"*.png", "*.jpg"}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    QFile expected(path.left(path.lastIndexOf('.')) + ".txt");
    if (!expected.open(QIODevice::ReadOnly)) continue;
    ++images;
    const ScanOutcome o = ScanOps::scanOne(path);
    if (!o.isSuccess()) continue;
    EXPECT_EQ(*o.text(), QString::fromUtf8(expected.readAll())) << path.toStdString();
    ++read;
  }
  EXPECT_EQ(images, 162);
  EXPECT_GE(read, 145);
}

}  // namespace
