#include <gtest/gtest.h>

#include "fixture_path.h"
#include "qr_image.h"

#include <QImage>
#include <QPainter>

#include "logic/decode/finder_count.h"

using namespace pelmaro;

namespace {

int countIn(const QImage& image) {
  const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
  const LuminanceView view{grey.constBits(), grey.width(), grey.height(),
                           static_cast<int>(grey.bytesPerLine())};
  return FinderPatternCount(view).within(grey.rect());
}

// The count decides which images the reader is spared, so it has to be near
// the truth where that matters: a code's three, none on a plain ground, far
// below the bound on a grainy photo, and about every one of a file tiled
// with hundreds.
TEST(FinderPatternCount, CountsACodesThreeAndATiledFilesHundreds) {
  EXPECT_EQ(countIn(qrImage("https://example.com/hello")), 3);

  QImage blank(800, 600, QImage::Format_Grayscale8);
  blank.fill(200);
  EXPECT_EQ(countIn(blank), 0);

  const QImage noise = QImage(fixture("board-photo.jpg"));
  ASSERT_FALSE(noise.isNull());
  EXPECT_LT(countIn(noise), kMaxFinderPatterns / 4);

  const int tiled = countIn(QImage(fixture("finders-500.png")));
  EXPECT_GT(tiled, kMaxFinderPatterns);
  EXPECT_NEAR(tiled, 961, 961 / 10);
}

TEST(FinderPatternCount, LeavesOutWhatCodesAlreadyReadExplain) {
  QImage sheet(1200, 400, QImage::Format_RGB32);
  sheet.fill(Qt::white);
  QPainter paint(&sheet);
  const QImage code = qrImage("https://example.com/a");
  paint.drawImage(50, 50, code);
  paint.drawImage(650, 50, code);
  paint.end();
  const QImage grey = sheet.convertToFormat(QImage::Format_Grayscale8);
  const LuminanceView view{grey.constBits(), grey.width(), grey.height(),
                           static_cast<int>(grey.bytesPerLine())};
  const FinderPatternCount count(view);
  EXPECT_EQ(count.within(grey.rect()), 6);
  EXPECT_EQ(count.within(grey.rect(), {{QRectF(QPointF(50, 50), code.size())}}), 3);
  EXPECT_EQ(count.within(QRect(600, 0, 600, 400)), 3);
}

}  // namespace
