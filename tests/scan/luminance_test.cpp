#include <gtest/gtest.h>

#include "fixture_path.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "logic/decode/decode_qr.h"
#include "logic/decode/luminance.h"

using namespace pelmaro;

namespace {

Luminance filled(int width, int height, std::uint8_t value) {
  Luminance lum;
  lum.width = width;
  lum.height = height;
  lum.pixels.assign(static_cast<std::size_t>(width) * height, value);
  return lum;
}

struct FitCase {
  int width;
  int height;
  qint64 maxPixels;
};

void PrintTo(const FitCase& c, std::ostream* os) {
  *os << c.width << " x " << c.height << " into " << c.maxPixels;
}

class FittedSize : public testing::TestWithParam<FitCase> {};

// The shrunken size fits, keeps the aspect within a pixel, and is not smaller
// than it has to be.
TEST_P(FittedSize, FitsKeepsTheAspectAndWastesNothing) {
  const auto& c = GetParam();
  const QSize size = fittedSize(QSize(c.width, c.height), c.maxPixels);
  const qint64 pixels = qint64(c.width) * c.height;
  if (pixels <= c.maxPixels) {
    EXPECT_EQ(size, QSize(c.width, c.height));
    return;
  }
  EXPECT_LE(qint64(size.width()) * size.height(), c.maxPixels);
  EXPECT_GE(size.width(), 1);
  EXPECT_GE(size.height(), 1);
  if (size.width() > 1 && size.height() > 1) {
    const double scale = std::sqrt(double(c.maxPixels) / double(pixels));
    EXPECT_NEAR(size.width(), c.width * scale, 1.0);
    EXPECT_NEAR(size.height(), c.height * scale, 1.0);
  } else {
    // A strip one pixel across keeps the pixel and gets as long as it may.
    EXPECT_EQ(qint64(size.width()) * size.height(), c.maxPixels);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, FittedSize,
    testing::Values(FitCase{4000, 3000, kRescueMaxPixels}, FitCase{6000, 4000, kRescueMaxPixels},
                    FitCase{6001, 4000, kRescueMaxPixels}, FitCase{11500, 11500, kRescueMaxPixels},
                    FitCase{65535, 2048, kRescueMaxPixels}, FitCase{1, 100000000, kRescueMaxPixels},
                    FitCase{100000000, 1, kRescueMaxPixels}, FitCase{3, 1, 2}, FitCase{7, 5, 1}));

TEST(ShrunkToFit, EachNewPixelIsTheMeanOfTheAreaItCovers) {
  Luminance blocks = filled(4, 2, 0);
  blocks.pixels = {0, 100, 200, 50, 20, 40, 60, 80};
  const Luminance halves = shrunkToFit(blocks, 2);
  ASSERT_EQ(QSize(halves.width, halves.height), QSize(2, 1));
  EXPECT_EQ(halves.pixels[0], 40);  // (0 + 100 + 20 + 40) / 4
  EXPECT_EQ(halves.pixels[1], 98);  // 97.5 rounded

  // Two thirds: the middle pixel is split between both new ones.
  Luminance row = filled(3, 1, 0);
  row.pixels = {30, 60, 90};
  const Luminance thirds = shrunkToFit(row, 2);
  ASSERT_EQ(QSize(thirds.width, thirds.height), QSize(2, 1));
  EXPECT_EQ(thirds.pixels[0], 40);  // (30 + 60 / 2) / 1.5
  EXPECT_EQ(thirds.pixels[1], 80);  // (60 / 2 + 90) / 1.5
}

TEST(ShrunkToFit, AnEvenGreyStaysEvenAtAnyRatio) {
  for (const auto& [width, height, maxPixels] :
       {FitCase{1000, 999, 100000}, FitCase{997, 13, 1000}, FitCase{255, 255, 254}}) {
    const Luminance out = shrunkToFit(filled(width, height, 77), maxPixels);
    EXPECT_LE(qint64(out.width) * out.height, maxPixels);
    EXPECT_TRUE(std::all_of(out.pixels.begin(), out.pixels.end(), [](auto v) { return v == 77; }))
        << width << " x " << height;
  }
}

// A code that only a rescue step reads, inside an image above the rescue's
// pixel limit, is still read: the steps work on the shrunken copy.
TEST(DecodeLuminance, RescuesALargeImageFromItsShrunkenCopy) {
  const QImage code = QImage(fixture("hello.png")).convertToFormat(QImage::Format_Grayscale8);
  ASSERT_FALSE(code.isNull());
  QImage page(6000, 4200, QImage::Format_Grayscale8);  // 25.2 megapixels
  page.fill(255);
  {
    QPainter painter(&page);
    painter.drawImage(QRect(2500, 1500, code.width() * 4, code.height() * 4), code);
  }
  page.invertPixels();  // a light code on a dark ground: the plain attempts miss it
  Luminance lum = luminanceOf(page);
  page = QImage();
  ASSERT_GT(qint64(lum.width) * lum.height, kRescueMaxPixels);
  const QrDecodeResult r = decodeLuminance(std::move(lum));
  ASSERT_TRUE(r.found());
  EXPECT_EQ(*r.text(), "https://example.com/hello");
}

}  // namespace
