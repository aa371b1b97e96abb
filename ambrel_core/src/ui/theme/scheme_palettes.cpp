#include "ui/theme/scheme_palettes.h"

#include "ui/theme/hct.h"

namespace ambrel {

SchemePalettes tonalSpotPalettes(Argb seed) {
  const double hue = hctFromArgb(seed).hue;
  return SchemePalettes{
      .primary = TonalPalette(hue, 36.0),
      .secondary = TonalPalette(hue, 16.0),
      .tertiary = TonalPalette(sanitizeDegrees(hue + 60.0), 24.0),
      .neutral = TonalPalette(hue, 6.0),
      .neutralVariant = TonalPalette(hue, 8.0),
      // Error keeps a fixed red whatever the seed, so it always reads as an error.
      .error = TonalPalette(25.0, 84.0),
  };
}

}  // namespace ambrel
