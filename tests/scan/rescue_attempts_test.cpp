#include <gtest/gtest.h>

#include "test_name.h"

#include "fixture_path.h"

#include <QImage>
#include <QLineF>
#include <QRectF>

#include "logic/decode/decode_qr.h"
#include "logic/decode/luminance.h"
#include "logic/decode/rescue_attempts.h"

using namespace pelmaro;

namespace {

struct RescueCase {
  const char* file;
  RescueStep step;  // the first step that reads it
  const char* text = "https://example.com/rescue";
  QPointF centre = {-1, -1};  // where the code stands, if not at the image's centre
};

void PrintTo(const RescueCase& c, std::ostream* os) { *os << c.file; }

class RescueFixture : public testing::TestWithParam<RescueCase> {};

TEST_P(RescueFixture, PlainAttemptsFailAndTheRescueReadsIt) {
  const auto& c = GetParam();
  const QImage image(fixture(c.file));
  ASSERT_FALSE(image.isNull()) << c.file;
  Luminance lum = luminanceOf(image);

  const QrDecodeResult plain = readPlainQr(viewOf(lum));
  EXPECT_TRUE(plain.decodable());
  EXPECT_FALSE(plain.found()) << "plain attempts read " << plain.text()->toStdString();

  const QrDecodeResult full = decodeQrImage(image);
  ASSERT_TRUE(full.found());
  EXPECT_EQ(*full.text(), QString::fromUtf8(c.text));
  // Found on a scaled, inverted or smoothed copy, yet placed in the image's
  // own pixels.
  ASSERT_EQ(full.codes().size(), 1);
  EXPECT_EQ(full.codes()[0].text, *full.text());
  const QPointF centre = c.centre.x() < 0 ? QRectF(image.rect()).center() : c.centre;
  EXPECT_LE(QLineF(centreOf(full.codes()[0].corners), centre).length(), 3.0);

  const RescueRead rescued = rescueQr(lum);
  ASSERT_TRUE(rescued.step);
  EXPECT_EQ(rescueStepName(*rescued.step), rescueStepName(c.step));
}

INSTANTIATE_TEST_SUITE_P(
    Damage, RescueFixture,
    testing::Values(RescueCase{"rescue-inverted.png", RescueStep::inverted},
                    RescueCase{"rescue-low-contrast.png", RescueStep::alignedGrid},
                    RescueCase{"rescue-blurred.png", RescueStep::globalHistogram},
                    RescueCase{"rescue-noisy.png", RescueStep::upscaled},
                    RescueCase{"rescue-grainy-wide.png",
                               RescueStep::smoothed,
                               "https://example.com/rescue",
                               {758, 58}},
                    RescueCase{"rescue-rotated.png", RescueStep::upscaled},
                    RescueCase{"rescue-perspective.png", RescueStep::upscaled},
                    RescueCase{"rescue-small-in-large.jpg",
                               RescueStep::upscaled,
                               "https://example.com/rescue",
                               {429, 329}},
                    // A large code bent by the lens: centred where the fixture
                    // script's distortions move the symbol's middle.
                    RescueCase{"rescue-bent-v30.png",
                               RescueStep::alignedGrid,
                               "https://example.com/rescue",
                               {217, 223}},
                    // Latin-1 bytes without ECI: the same second-attempt rule applies.
                    RescueCase{"rescue-inverted-latin1.png", RescueStep::inverted,
                               "Café crème brûlée"}),
    [](const auto& info) { return test_support::testNameOf(info.param.file); });

TEST(RescueQr, ImagesWithoutACodeStayWithout) {
  for (const char* file : {"blank.png", "transparent-black.png"}) {
    const QImage image(fixture(file));
    Luminance lum = luminanceOf(image);
    const RescueRead r = rescueQr(lum);
    EXPECT_FALSE(r.step) << file;
    EXPECT_FALSE(r.result.found()) << file;
    EXPECT_FALSE(decodeQrImage(image).found()) << file;
  }
}

// Every layout with a direct path must give exactly the grey levels of the
// four-channel conversion.
TEST(LuminanceOf, DirectLayoutsMatchTheFourChannelConversion) {
  QImage colours(37, 150, QImage::Format_ARGB32);
  for (int y = 0; y < colours.height(); ++y) {
    for (int x = 0; x < colours.width(); ++x) {
      colours.setPixel(x, y, qRgba(x * 7 % 256, y * 13 % 256, (x * y) % 256, (x + y) % 256));
    }
  }
  for (auto format : {QImage::Format_RGB32, QImage::Format_RGB888, QImage::Format_RGBX8888,
                      QImage::Format_RGBA8888, QImage::Format_Indexed8, QImage::Format_Grayscale8,
                      QImage::Format_Grayscale16, QImage::Format_RGB16, QImage::Format_RGBA64,
                      QImage::Format_ARGB32_Premultiplied}) {
    const QImage image = colours.convertToFormat(format);
    const Luminance direct = luminanceOf(image);
    const Luminance reference = luminanceOf(image.convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(direct.width, 37);
    EXPECT_EQ(direct.height, 150);
    EXPECT_EQ(direct.pixels, reference.pixels) << "format " << format;
  }
}

}  // namespace
