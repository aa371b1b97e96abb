/*
 * Defines the table that gives each colour role its palette and its tone in light and dark.
 * schemeColors walks the table, picks the palette through paletteFor and asks it for the tone;
 * AmbrelTheme::base walks it again in the same order to store the results by name. The length of
 * SchemeColors follows from the table, but the table's own count is written out: a new role needs
 * a row, a higher count and a matching property in AmbrelThemeData.
 */
#pragma once

#include <array>
#include <string_view>

#include "ui/theme/color_utils.h"
#include "ui/theme/scheme_palettes.h"

namespace ambrel {

// Selects which of a role's two tones is used; the palettes are the same for both.
enum class Brightness { light, dark };

// Each key stands for the SchemePalettes member of the same name, and paletteFor needs a case for
// a new one.
enum class PaletteKey { primary, secondary, tertiary, neutral, neutralVariant, error };

// One colour role: which palette it draws from and at which tone in each brightness.
struct SchemeRole {
  // Must match a property of AmbrelThemeData exactly, letter case included, because it is looked
  // up as a string at run time.
  std::string_view name;
  PaletteKey palette;
  // Both tones are L* values from 0 (black) to 100 (white). Example: onPrimary over primary is 100
  // over 40 in light and 20 over 80 in dark, a distance of 60 each time.
  double lightTone;
  double darkTone;
};

// Tones at standard contrast. The on-container roles sit at tone 10 in light and 90 in dark
// (the original Material 3 pairing), which keeps text on containers at maximum contrast.
inline constexpr std::array<SchemeRole, 49> kSchemeRoles{{
    {"primary", PaletteKey::primary, 40, 80},
    {"onPrimary", PaletteKey::primary, 100, 20},
    {"primaryContainer", PaletteKey::primary, 90, 30},
    {"onPrimaryContainer", PaletteKey::primary, 10, 90},
    {"secondary", PaletteKey::secondary, 40, 80},
    {"onSecondary", PaletteKey::secondary, 100, 20},
    {"secondaryContainer", PaletteKey::secondary, 90, 30},
    {"onSecondaryContainer", PaletteKey::secondary, 10, 90},
    {"tertiary", PaletteKey::tertiary, 40, 80},
    {"onTertiary", PaletteKey::tertiary, 100, 20},
    {"tertiaryContainer", PaletteKey::tertiary, 90, 30},
    {"onTertiaryContainer", PaletteKey::tertiary, 10, 90},
    {"error", PaletteKey::error, 40, 80},
    {"onError", PaletteKey::error, 100, 20},
    {"errorContainer", PaletteKey::error, 90, 30},
    {"onErrorContainer", PaletteKey::error, 10, 90},
    {"background", PaletteKey::neutral, 98, 6},
    {"onBackground", PaletteKey::neutral, 10, 90},
    {"surface", PaletteKey::neutral, 98, 6},
    {"onSurface", PaletteKey::neutral, 10, 90},
    {"surfaceVariant", PaletteKey::neutralVariant, 90, 30},
    {"onSurfaceVariant", PaletteKey::neutralVariant, 30, 80},
    {"outline", PaletteKey::neutralVariant, 50, 60},
    {"outlineVariant", PaletteKey::neutralVariant, 80, 30},
    {"shadow", PaletteKey::neutral, 0, 0},
    {"scrim", PaletteKey::neutral, 0, 0},
    {"inverseSurface", PaletteKey::neutral, 20, 90},
    {"inverseOnSurface", PaletteKey::neutral, 95, 20},
    {"inversePrimary", PaletteKey::primary, 80, 40},
    {"surfaceTint", PaletteKey::primary, 40, 80},
    {"surfaceDim", PaletteKey::neutral, 87, 6},
    {"surfaceBright", PaletteKey::neutral, 98, 24},
    {"surfaceContainerLowest", PaletteKey::neutral, 100, 4},
    {"surfaceContainerLow", PaletteKey::neutral, 96, 10},
    {"surfaceContainer", PaletteKey::neutral, 94, 12},
    {"surfaceContainerHigh", PaletteKey::neutral, 92, 17},
    {"surfaceContainerHighest", PaletteKey::neutral, 90, 22},
    // Fixed roles look the same in both brightnesses.
    {"primaryFixed", PaletteKey::primary, 90, 90},
    {"primaryFixedDim", PaletteKey::primary, 80, 80},
    {"onPrimaryFixed", PaletteKey::primary, 10, 10},
    {"onPrimaryFixedVariant", PaletteKey::primary, 30, 30},
    {"secondaryFixed", PaletteKey::secondary, 90, 90},
    {"secondaryFixedDim", PaletteKey::secondary, 80, 80},
    {"onSecondaryFixed", PaletteKey::secondary, 10, 10},
    {"onSecondaryFixedVariant", PaletteKey::secondary, 30, 30},
    {"tertiaryFixed", PaletteKey::tertiary, 90, 90},
    {"tertiaryFixedDim", PaletteKey::tertiary, 80, 80},
    {"onTertiaryFixed", PaletteKey::tertiary, 10, 10},
    {"onTertiaryFixedVariant", PaletteKey::tertiary, 30, 30},
}};

using SchemeColors = std::array<Argb, kSchemeRoles.size()>;

// Returns a reference into `palettes`, not a copy, so the result is valid only as long as that
// object lives.
const TonalPalette& paletteFor(const SchemePalettes& palettes, PaletteKey key);

// The colour of every role of kSchemeRoles, in the same order.
SchemeColors schemeColors(const SchemePalettes& palettes, Brightness brightness);

}  // namespace ambrel
