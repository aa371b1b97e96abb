#include <gtest/gtest.h>

#include "fixture_path.h"

#include <QImage>
#include <QLineF>
#include <array>

#include "logic/decode/aligned_grid.h"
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

}  // namespace
