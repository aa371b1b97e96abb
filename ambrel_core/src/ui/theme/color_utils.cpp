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

#include "ui/theme/color_utils.h"

#include <algorithm>
#include <cmath>

namespace ambrel {

int redOf(Argb argb) { return static_cast<int>((argb >> 16) & 0xFFu); }
int greenOf(Argb argb) { return static_cast<int>((argb >> 8) & 0xFFu); }
int blueOf(Argb argb) { return static_cast<int>(argb & 0xFFu); }

Argb argbFromRgb(int red, int green, int blue) {
  return 0xFF000000u | ((static_cast<Argb>(red) & 0xFFu) << 16) |
         ((static_cast<Argb>(green) & 0xFFu) << 8) | (static_cast<Argb>(blue) & 0xFFu);
}

double linearized(int channel) {
  const double normalized = channel / 255.0;
  if (normalized <= 0.040449936) {
    return normalized / 12.92 * 100.0;
  }
  return std::pow((normalized + 0.055) / 1.055, 2.4) * 100.0;
}

int delinearized(double linear) {
  const double normalized = linear / 100.0;
  const double encoded = normalized <= 0.0031308 ? normalized * 12.92
                                                 : 1.055 * std::pow(normalized, 1.0 / 2.4) - 0.055;
  // floor(x + 0.5) rather than std::round: the reference rounds halves upwards.
  return std::clamp(static_cast<int>(std::floor(encoded * 255.0 + 0.5)), 0, 255);
}

Argb argbFromLinearRgb(double red, double green, double blue) {
  return argbFromRgb(delinearized(red), delinearized(green), delinearized(blue));
}

double yFromLstar(double lstar) {
  if (lstar > 8.0) {
    const double cubeRoot = (lstar + 16.0) / 116.0;
    return cubeRoot * cubeRoot * cubeRoot * 100.0;
  }
  return lstar / (24389.0 / 27.0) * 100.0;
}

double lstarFromY(double y) {
  const double normalized = y / 100.0;
  if (normalized <= 216.0 / 24389.0) {
    return (24389.0 / 27.0) * normalized;
  }
  return 116.0 * std::cbrt(normalized) - 16.0;
}

double lstarFromArgb(Argb argb) {
  const double y = 0.2126 * linearized(redOf(argb)) + 0.7152 * linearized(greenOf(argb)) +
                   0.0722 * linearized(blueOf(argb));
  return lstarFromY(y);
}

Argb argbFromLstar(double lstar) {
  const int component = delinearized(yFromLstar(lstar));
  return argbFromRgb(component, component, component);
}

double sanitizeDegrees(double degrees) {
  const double folded = std::fmod(degrees, 360.0);
  return folded < 0.0 ? folded + 360.0 : folded;
}

int signum(double value) { return value < 0.0 ? -1 : (value == 0.0 ? 0 : 1); }

}  // namespace ambrel
