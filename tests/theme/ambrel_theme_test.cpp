// The frame's theme values around the colour scheme.
#include <gtest/gtest.h>
#include <QMetaProperty>
#include <QMetaType>
#include <QVariant>

#include "ui/theme/ambrel_theme.h"

namespace ambrel {
namespace {

class AmbrelThemeTest : public ::testing::TestWithParam<bool> {
 protected:
  static AmbrelThemeData theme() { return GetParam() ? AmbrelTheme::dark() : AmbrelTheme::light(); }
};

TEST_P(AmbrelThemeTest, SurfacesComeFromTheSchemeOfTheSameBrightness) {
  const AmbrelThemeData t = theme();
  EXPECT_EQ(t.dark, GetParam());
  EXPECT_EQ(t.pageBackground, t.surfaceContainerLowest);
  EXPECT_EQ(t.appBarColor, t.surface);
  EXPECT_EQ(t.cardColor, t.surfaceContainerLow);
  EXPECT_EQ(t.cardBorderColor.rgb(), t.outlineVariant.rgb());
  EXPECT_EQ(t.cardBorderColor.alpha(), 128);
}

TEST_P(AmbrelThemeTest, ShapesAndSpacing) {
  const AmbrelThemeData t = theme();
  EXPECT_EQ(t.cardRadius, 12);
  EXPECT_EQ(t.cardBorderWidth, 1);
  EXPECT_EQ(t.cardElevation, 0);
  EXPECT_EQ(t.appBarScrolledElevation, 1);
  EXPECT_EQ(t.buttonRadius, 10);
  EXPECT_EQ(t.inputRadius, 10);
  EXPECT_TRUE(t.inputDense);
  EXPECT_FALSE(t.inputFilled);
  EXPECT_EQ(t.dividerThickness, 1);
}

// QML receives the theme inside a QVariant and reads it through the meta-object.
TEST_P(AmbrelThemeTest, ReadableThroughTheMetaTypeSystem) {
  const QVariant boxed = QVariant::fromValue(theme());
  const QMetaObject* meta = boxed.metaType().metaObject();
  ASSERT_NE(meta, nullptr);
  const int index = meta->indexOfProperty("pageBackground");
  ASSERT_GE(index, 0);
  EXPECT_EQ(meta->property(index).readOnGadget(boxed.constData()).value<QColor>(),
            theme().surfaceContainerLowest);
}

INSTANTIATE_TEST_SUITE_P(BothBrightnesses, AmbrelThemeTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "dark" : "light"; });

TEST(AmbrelTheme, LightAndDarkDiffer) {
  EXPECT_NE(AmbrelTheme::light().surface, AmbrelTheme::dark().surface);
  EXPECT_EQ(AmbrelTheme::light().primaryFixed, AmbrelTheme::dark().primaryFixed);
}

}  // namespace
}  // namespace ambrel
