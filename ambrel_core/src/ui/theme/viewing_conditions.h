// Ported from material-color-utilities
// (https://github.com/material-foundation/material-color-utilities).
//
// Copyright 2021-2022 Google LLC
// Modifications copyright the Ambrel authors.
//
// Licensed under the Apache License, Version 2.0 (the "License");
// you may not use this file except in compliance with the License.
// You may obtain a copy of the License at
//
//     http://www.apache.org/licenses/LICENSE-2.0
//
// Unless required by applicable law or agreed to in writing, software
// distributed under the License is distributed on an "AS IS" BASIS,
// WITHOUT WARRANTIES OR CONDITIONS OF ANY KIND, either express or implied.
// See the License for the specific language governing permissions and
// limitations under the License.

#pragma once

#include <array>

namespace ambrel {

// The CAM16 parameters of one viewing environment, precomputed once because every colour
// conversion needs them.
struct ViewingConditions {
  double n = 0.0;  // background Y relative to the white point's Y
  double aw = 0.0;
  double nbb = 0.0;
  double ncb = 0.0;
  double c = 0.0;
  double nc = 0.0;
  double fl = 0.0;
  double flRoot = 0.0;
  double z = 0.0;
  std::array<double, 3> rgbD{};
};

// whitePoint in XYZ (Y = 100); adaptingLuminance in cd/m²; surround 0 (dark) .. 2 (average).
ViewingConditions makeViewingConditions(const std::array<double, 3>& whitePoint,
                                        double adaptingLuminance, double backgroundLstar,
                                        double surround, bool discountingIlluminant);

// D65 white, a mid-grey background (L* 50), average surround: the environment in which tone
// and chroma of Material colours are defined.
const ViewingConditions& defaultViewingConditions();

}  // namespace ambrel
