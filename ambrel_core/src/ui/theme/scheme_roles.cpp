/*
 * Resolves the role table into colours for one brightness. Each colour keeps the index of its row,
 * which AmbrelTheme::base relies on to pair colours with names.
 */
#include "ui/theme/scheme_roles.h"

namespace ambrel {

const TonalPalette& paletteFor(const SchemePalettes& palettes, PaletteKey key) {
  switch (key) {
    case PaletteKey::primary:
      return palettes.primary;
    case PaletteKey::secondary:
      return palettes.secondary;
    case PaletteKey::tertiary:
      return palettes.tertiary;
    case PaletteKey::neutral:
      return palettes.neutral;
    case PaletteKey::neutralVariant:
      return palettes.neutralVariant;
    // Error leaves the switch for the final return, so every path through the function returns a
    // palette.
    case PaletteKey::error:
      break;
  }
  return palettes.error;
}

SchemeColors schemeColors(const SchemePalettes& palettes, Brightness brightness) {
  SchemeColors colors{};
  for (std::size_t i = 0; i < kSchemeRoles.size(); ++i) {
    const SchemeRole& role = kSchemeRoles[i];
    const double tone = brightness == Brightness::light ? role.lightTone : role.darkTone;
    colors[i] = paletteFor(palettes, role.palette).tone(tone);
  }
  return colors;
}

}  // namespace ambrel
