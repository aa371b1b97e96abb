#pragma once

#include "ui/theme/color_utils.h"
#include "ui/theme/tonal_palette.h"

namespace ambrel {

// The six key palettes from which every colour role of a scheme takes a tone.
struct SchemePalettes {
  TonalPalette primary;
  TonalPalette secondary;
  TonalPalette tertiary;
  TonalPalette neutral;
  TonalPalette neutralVariant;
  TonalPalette error;
};

// Material 3 "tonal spot": the seed's hue, calm chromas, tertiary turned 60° away.
SchemePalettes tonalSpotPalettes(Argb seed);

}  // namespace ambrel
