#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <string>

#include "logic/operations/scan_ops.h"

using namespace pelmaro;

namespace {

// One folder of the public zxing-cpp sample set. The floor is what the scanner
// reads there today, so a folder that loses a read fails by its own name.
struct CorpusFolder {
  const char* name;
  int images;  // those with an expected text beside them
  int floor;
};

void PrintTo(const CorpusFolder& f, std::ostream* os) { *os << f.name; }

// Samples whose text file does not say what their symbol holds. qrcode-2's
// 12.png and 13.png are one message drawn two ways; 12.txt has it right,
// 13.txt drops the last letter of "photography". The symbol's error
// correction settles which: a misread that kept the checksums and made the
// other image's text instead is not a thing that happens.
const QHash<QString, QString> kTextFileWrong{
    {QStringLiteral("qrcode-2/13.png"),
     QStringLiteral("The 2005 USGS aerial photography of the Washington Monument is censored.")},
};

class Corpus : public testing::TestWithParam<CorpusFolder> {};

// Every image with an expected text beside it must read exactly that text or
// nothing.
TEST_P(Corpus, ReadsAtLeastTheFloorAndNeverAWrongText) {
  const CorpusFolder& f = GetParam();
  const QString root = QStringLiteral(PELMARO_CORPUS_DIR);
  if (!QFileInfo(root).isDir()) GTEST_SKIP() << "no sample corpus at " << root.toStdString();
  const QString folder = QDir(root).filePath(QString::fromUtf8(f.name));
  ASSERT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
  int images = 0;
  int read = 0;
  QDirIterator it(folder, {"*.png", "*.jpg"}, QDir::Files);
  while (it.hasNext()) {
    const QString path = it.next();
    QFile expected(path.left(path.lastIndexOf('.')) + ".txt");
    if (!expected.open(QIODevice::ReadOnly)) continue;
    ++images;
    const ScanOutcome o = ScanOps::scanOne(path);
    if (!o.isSuccess()) continue;
    const QString sample = QDir(root).relativeFilePath(path);
    EXPECT_EQ(*o.text(), kTextFileWrong.value(sample, QString::fromUtf8(expected.readAll())))
        << path.toStdString();
    ++read;
  }
  EXPECT_EQ(images, f.images);
  EXPECT_GE(read, f.floor);
}

INSTANTIATE_TEST_SUITE_P(
    ZxingSamples, Corpus,
    testing::Values(CorpusFolder{"qrcode-1", 16, 16}, CorpusFolder{"qrcode-2", 46, 46},
                    CorpusFolder{"qrcode-3", 28, 26}, CorpusFolder{"qrcode-4", 41, 33},
                    CorpusFolder{"qrcode-5", 16, 16}, CorpusFolder{"qrcode-6", 15, 15},
                    // One structured-append sequence: its expected text is the
                    // message of all four parts, so no image has one of its own.
                    CorpusFolder{"qrcode-7", 0, 0}),
    [](const auto& info) {
      std::string name = info.param.name;
      for (char& ch : name) {
        if (ch == '-') ch = '_';
      }
      return name;
    });

}  // namespace
