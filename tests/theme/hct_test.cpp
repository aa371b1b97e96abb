// Conversions between sRGB and hue/chroma/tone.
#include <cmath>

#include <gtest/gtest.h>

#include "ui/theme/cam16.h"
#include "ui/theme/color_utils.h"
#include "ui/theme/hct.h"
#include "ui/theme/hct_solver.h"

namespace ambrel {
namespace {

double hueDistance(double a, double b) { return 180.0 - std::fabs(std::fabs(a - b) - 180.0); }

// Published CAM16 correlates of the sRGB primaries and white under the default conditions.
struct CamCase {
  Argb argb;
  double hue;
  double chroma;
  double j;
};

class Cam16KnownValuesTest : public ::testing::TestWithParam<CamCase> {};

TEST_P(Cam16KnownValuesTest, MatchesPublishedCorrelates) {
  const CamCase c = GetParam();
  const Cam16 cam = cam16FromArgb(c.argb);
  EXPECT_NEAR(cam.hue, c.hue, 0.001);
  EXPECT_NEAR(cam.chroma, c.chroma, 0.001);
  EXPECT_NEAR(cam.j, c.j, 0.001);
}

INSTANTIATE_TEST_SUITE_P(Primaries, Cam16KnownValuesTest,
                         ::testing::Values(CamCase{0xFFFF0000, 27.408, 113.357, 46.445},
                                           CamCase{0xFF00FF00, 142.139, 108.410, 79.332},
                                           CamCase{0xFF0000FF, 282.788, 87.230, 25.466},
                                           CamCase{0xFFFFFFFF, 209.492, 2.869, 100.0}));

class HctRoundTripTest : public ::testing::TestWithParam<Argb> {};

// An existing sRGB colour is in gamut by definition, so the solver must find it again.
TEST_P(HctRoundTripTest, ArgbToHctAndBackIsExact) {
  const Argb original = GetParam();
  const Hct hct = hctFromArgb(original);
  const Argb solved = argbFromHct(hct);
  EXPECT_EQ(solved, original) << std::hex << "0x" << original << " -> 0x" << solved;
  const Hct again = hctFromArgb(solved);
  EXPECT_NEAR(again.tone, hct.tone, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(SampleColours, HctRoundTripTest,
                         ::testing::Values(0xFF3D5AFEu, 0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu,
                                           0xFF123456u, 0xFFB0A070u, 0xFF7F7F7Fu, 0xFF010203u,
                                           0xFFFEDCBAu, 0xFF00FFFFu));

TEST(HctSolver, OutOfGamutChromaKeepsHueAndToneAndIsReduced) {
  for (const double hue : {0.0, 60.0, 120.0, 200.0, 279.0, 330.0}) {
    for (const double tone : {10.0, 50.0, 90.0}) {
      const Hct result = hctFromArgb(solveToArgb(hue, 200.0, tone));
      EXPECT_LT(result.chroma, 200.0);
      EXPECT_NEAR(result.tone, tone, 0.5) << "hue " << hue;
      if (result.chroma > 10.0) {
        EXPECT_LT(hueDistance(result.hue, hue), 3.0) << "hue " << hue << " tone " << tone;
      }
    }
  }
}

TEST(HctSolver, ZeroChromaAndExtremeTonesGiveGreys) {
  for (const double tone : {0.0, 25.0, 50.0, 75.0, 100.0}) {
    const Argb grey = solveToArgb(123.0, 0.0, tone);
    EXPECT_EQ(redOf(grey), greenOf(grey));
    EXPECT_EQ(greenOf(grey), blueOf(grey));
    EXPECT_NEAR(lstarFromArgb(grey), tone, 0.5);
  }
  EXPECT_EQ(solveToArgb(279.0, 36.0, 0.0), 0xFF000000u);
  EXPECT_EQ(solveToArgb(279.0, 36.0, 100.0), 0xFFFFFFFFu);
}

}  // namespace
}  // namespace ambrel
