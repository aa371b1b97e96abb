#include <gtest/gtest.h>

#include "fixture_path.h"
#include "qr_image.h"

#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QTransform>
#include <array>

#include "logic/decode/aligned_grid.h"
#include "logic/decode/decode_qr.h"
#include "logic/decode/luminance.h"

using namespace pelmaro;

namespace {

// The bent version 30 code: read, and its outline given in the image's own
// pixels, each corner where the fixture script's two distortions put it,
// though it was read from a copy drawn anew.
TEST(AlignedGrid, ReadsABentLargeCodeWithItsCornersInTheImagesPixels) {
  const QImage image(fixture("rescue-bent-v30.png"));
  ASSERT_FALSE(image.isNull());
  const auto r = readAlignedGrid(luminanceOf(image), ReadBudget::unlimited());
  ASSERT_TRUE(r && r->found());
  EXPECT_EQ(*r->text(), QStringLiteral("https://example.com/rescue"));
  ASSERT_EQ(r->codes().size(), 1);
  const std::array<QPointF, 4> expected{QPointF(24.4, 21.5), QPointF(407.3, 30.5),
                                        QPointF(419.7, 419.6), QPointF(15.9, 419.3)};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_LE(QLineF(r->codes()[0].corners[i], expected[i]).length(), 2.0) << "corner " << i;
  }
}

// A small code is the step's as well: the faint version 2 code, read
// through its one alignment pattern, each module compared with the modules
// around it. A plain ground holds no pattern, and the step gives nothing
// without looking further.
TEST(AlignedGrid, ReadsASmallCodeAndLeavesAPlainGroundAlone) {
  const QImage small(fixture("rescue-low-contrast.png"));
  ASSERT_FALSE(small.isNull());
  const auto r = readAlignedGrid(luminanceOf(small), ReadBudget::unlimited());
  ASSERT_TRUE(r && r->found());
  EXPECT_EQ(*r->text(), QStringLiteral("https://example.com/rescue"));
  const QImage blank(fixture("blank.png"));
  ASSERT_FALSE(blank.isNull());
  EXPECT_FALSE(readAlignedGrid(luminanceOf(blank), ReadBudget::unlimited()));
}

// A finder pattern whose centre square is a hollow with a dot in it, as on
// codes that put a shape there: the scan for 1 : 1 : 3 : 1 : 1 finds only the
// other two patterns, so the plain reader reads nothing; the third is found
// by its rings where the two place it, the code turned a little so that it
// lies off the pixel grid.
TEST(AlignedGrid, ReadsACodeWithAHollowFinderPatternCentre) {
  const QString text = QStringLiteral("https://example.com/rescue/hollow-finder");
  QImage code = qrImage(text).convertToFormat(QImage::Format_RGB32);
  {
    // qrImage draws 6 pixels a module after a quiet zone of 4: the top-left
    // pattern's centre square covers modules 6 to 8.
    constexpr int kModule = 6;
    QPainter painter(&code);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(6 * kModule, 6 * kModule, 3 * kModule, 3 * kModule, Qt::white);
    painter.setBrush(Qt::black);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(7.5 * kModule, 7.5 * kModule), kModule * 0.6, kModule * 0.6);
  }
  QImage turned(code.width() + 120, code.height() + 120, QImage::Format_RGB32);
  turned.fill(Qt::white);
  {
    QPainter painter(&turned);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(turned.width() / 2.0, turned.height() / 2.0);
    painter.rotate(9);
    painter.drawImage(QPointF(-code.width() / 2.0, -code.height() / 2.0), code);
  }
  const Luminance lum = luminanceOf(turned);
  EXPECT_FALSE(readPlainQr(viewOf(lum)).found());
  const auto r = readAlignedGrid(lum, ReadBudget::unlimited());
  ASSERT_TRUE(r && r->found());
  EXPECT_EQ(*r->text(), text);
}

}  // namespace
