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

// All tones of one hue at one chroma; chroma is reduced only where the gamut forces it.
class TonalPalette {
 public:
  TonalPalette(double hue, double chroma) : hue_(hue), chroma_(chroma) {}

  double hue() const { return hue_; }
  double chroma() const { return chroma_; }

  // tone: L*, 0 (black) .. 100 (white).
  Argb tone(double tone) const;

 private:
  double hue_;
  double chroma_;
};

}  // namespace ambrel
