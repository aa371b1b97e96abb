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
#include "ui/theme/viewing_conditions.h"

namespace ambrel {

// Appearance of a colour in the CAM16 model: hue in degrees [0, 360), chroma, lightness J.
// Only the correlates that hue/chroma/tone work needs are kept.
struct Cam16 {
  double hue = 0.0;
  double chroma = 0.0;
  double j = 0.0;
};

Cam16 cam16FromArgb(Argb argb, const ViewingConditions& conditions = defaultViewingConditions());

}  // namespace ambrel
