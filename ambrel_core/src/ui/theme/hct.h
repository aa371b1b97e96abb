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

#include "ui/theme/color_utils.h"

namespace ambrel {

// Hue (CAM16, degrees), chroma (CAM16) and tone (L*) of an sRGB colour: hue and chroma say
// what colour it is, tone alone decides contrast.
struct Hct {
  double hue = 0.0;
  double chroma = 0.0;
  double tone = 0.0;
};

Hct hctFromArgb(Argb argb);

// The sRGB colour closest to the request; see solveToArgb for out-of-gamut chroma.
Argb argbFromHct(const Hct& hct);

}  // namespace ambrel
