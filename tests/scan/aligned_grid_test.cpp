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

// A small code is the reader's own business, and a plain ground holds no
// pattern: the step gives nothing without looking further.
TEST(AlignedGrid, LeavesImagesWithoutALargeCodeAlone) {
  for (const char* file : {"hello.png", "blank.png", "rescue-perspective.png"}) {
    const QImage image(fixture(file));
    ASSERT_FALSE(image.isNull()) << file;
    EXPECT_FALSE(readAlignedGrid(luminanceOf(image), ReadBudget::unlimited())) << file;
  }
}

}  // namespace
