// Compares the generated scheme with the reference scheme for the seed 0xFF3D5AFE.
#include <ostream>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <QMetaProperty>

#include "scheme_fixture.h"
#include "ui/theme/ambrel_theme.h"
#include "ui/theme/hct.h"
#include "ui/theme/scheme_palettes.h"
#include "ui/theme/scheme_roles.h"

namespace ambrel {

// Readable parameter values in failure messages; found by argument-dependent lookup.
void PrintTo(Brightness brightness, std::ostream* out) {
  *out << (brightness == Brightness::light ? "light" : "dark");
}

namespace {

using test::hexOf;
using test::schemeFixture;

class SchemeRolesTest : public ::testing::TestWithParam<Brightness> {
 protected:
  static std::string key() { return GetParam() == Brightness::light ? "light" : "dark"; }
  static AmbrelThemeData theme() {
    return GetParam() == Brightness::light ? AmbrelTheme::light() : AmbrelTheme::dark();
  }
};

// Reads the role the way QML does: by property name on the gadget.
TEST_P(SchemeRolesTest, EveryRoleMatchesTheReference) {
  const AmbrelThemeData data = theme();
  const QMetaObject& meta = AmbrelThemeData::staticMetaObject;
  const auto& roles = schemeFixture().at(key());
  ASSERT_FALSE(roles.empty());
  for (const auto& [role, expected] : roles.items()) {
    const int index = meta.indexOfProperty(role.c_str());
    ASSERT_GE(index, 0) << "no property for role " << role;
    const QColor actual = meta.property(index).readOnGadget(&data).value<QColor>();
    EXPECT_EQ(hexOf(actual), expected.get<std::string>())
        << "role " << role << " (" << key() << ")";
    EXPECT_EQ(actual.alpha(), 255) << "role " << role << " (" << key() << ")";
  }
}

TEST_P(SchemeRolesTest, RoleTableCoversExactlyTheReferenceRoles) {
  std::set<std::string> expected;
  for (const auto& [role, value] : schemeFixture().at(key()).items()) {
    expected.insert(role);
  }
  std::set<std::string> actual;
  for (const SchemeRole& role : kSchemeRoles) {
    actual.insert(std::string(role.name));
  }
  EXPECT_EQ(actual, expected);
  EXPECT_EQ(actual.size(), kSchemeRoles.size()) << "a role is listed twice";
}

INSTANTIATE_TEST_SUITE_P(BothBrightnesses, SchemeRolesTest,
                         ::testing::Values(Brightness::light, Brightness::dark),
                         [](const auto& info) {
                           return info.param == Brightness::light ? "light" : "dark";
                         });

class TonalPaletteFixtureTest : public ::testing::TestWithParam<PaletteKey> {};

}  // namespace

static std::string paletteName(PaletteKey key) {
  switch (key) {
    case PaletteKey::primary:
      return "primary";
    case PaletteKey::secondary:
      return "secondary";
    case PaletteKey::tertiary:
      return "tertiary";
    case PaletteKey::neutral:
      return "neutral";
    case PaletteKey::neutralVariant:
      return "neutralVariant";
    case PaletteKey::error:
      break;
  }
  return "error";
}

void PrintTo(PaletteKey key, std::ostream* out) { *out << paletteName(key); }

namespace {

TEST_P(TonalPaletteFixtureTest, HueChromaAndEveryListedToneMatch) {
  const std::string name = paletteName(GetParam());
  const auto& reference = schemeFixture().at("palettes").at(name);
  const SchemePalettes palettes = tonalSpotPalettes(AmbrelTheme::kSeed);
  const TonalPalette& palette = paletteFor(palettes, GetParam());

  EXPECT_NEAR(palette.hue(), reference.at("hue").get<double>(), 1e-9) << name;
  EXPECT_DOUBLE_EQ(palette.chroma(), reference.at("chroma").get<double>()) << name;
  const auto& tones = reference.at("tones");
  ASSERT_FALSE(tones.empty());
  for (const auto& [tone, expected] : tones.items()) {
    EXPECT_EQ(hexOf(palette.tone(std::stod(tone))), expected.get<std::string>())
        << name << " tone " << tone;
  }
}

INSTANTIATE_TEST_SUITE_P(AllPalettes, TonalPaletteFixtureTest,
                         ::testing::Values(PaletteKey::primary, PaletteKey::secondary,
                                           PaletteKey::tertiary, PaletteKey::neutral,
                                           PaletteKey::neutralVariant, PaletteKey::error),
                         [](const auto& info) { return paletteName(info.param); });

TEST(SeedHct, MatchesTheReference) {
  const auto& reference = schemeFixture().at("seedHct");
  const Hct seed = hctFromArgb(AmbrelTheme::kSeed);
  EXPECT_NEAR(seed.hue, reference.at("hue").get<double>(), 1e-6);
  EXPECT_NEAR(seed.chroma, reference.at("chroma").get<double>(), 1e-6);
  EXPECT_NEAR(seed.tone, reference.at("tone").get<double>(), 1e-6);
}

}  // namespace
}  // namespace ambrel
