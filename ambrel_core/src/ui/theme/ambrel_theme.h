#pragma once

#include "ui/theme/ambrel_theme_data.h"
#include "ui/theme/color_utils.h"
#include "ui/theme/scheme_roles.h"

namespace ambrel {

// Builds the frame's light and dark themes from its one seed colour.
class AmbrelTheme {
 public:
  static constexpr Argb kSeed = 0xFF3D5AFE;

  // Each call hands out a copy of a theme computed once per process.
  static AmbrelThemeData light();
  static AmbrelThemeData dark();

 private:
  static AmbrelThemeData base(Brightness brightness);
};

}  // namespace ambrel
