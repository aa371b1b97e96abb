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

#include <cstdint>

namespace ambrel {

// Opaque colours travel as 0xAARRGGBB, the form the seed and every reference value use.
using Argb = std::uint32_t;

int redOf(Argb argb);
int greenOf(Argb argb);
int blueOf(Argb argb);
Argb argbFromRgb(int red, int green, int blue);

// sRGB channel (0..255) to linear light on a 0..100 scale, and back (rounded, clamped).
double linearized(int channel);
int delinearized(double linear);

// Linear RGB on the 0..100 scale to an opaque colour.
Argb argbFromLinearRgb(double red, double green, double blue);

// CIE L* (tone) and relative luminance Y (0..100).
double yFromLstar(double lstar);
double lstarFromY(double y);
double lstarFromArgb(Argb argb);
Argb argbFromLstar(double lstar);

// Degrees folded into [0, 360).
double sanitizeDegrees(double degrees);

int signum(double value);

inline constexpr double kPi = 3.141592653589793;

}  // namespace ambrel
