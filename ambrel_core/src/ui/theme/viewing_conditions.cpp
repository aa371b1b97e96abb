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

#include "ui/theme/viewing_conditions.h"

#include <algorithm>
#include <cmath>

#include "ui/theme/color_utils.h"

namespace ambrel {

namespace {

double lerp(double start, double stop, double amount) {
  return (1.0 - amount) * start + amount * stop;
}

}  // namespace

ViewingConditions makeViewingConditions(const std::array<double, 3>& whitePoint,
                                        double adaptingLuminance, double backgroundLstar,
                                        double surround, bool discountingIlluminant) {
  // Very dark backgrounds make the model unstable, so they are treated as L* 30.
  const double background = std::max(backgroundLstar, 30.0);
  const std::array<double, 3> rgbW{
      0.401288 * whitePoint[0] + 0.650173 * whitePoint[1] - 0.051461 * whitePoint[2],
      -0.250268 * whitePoint[0] + 1.204414 * whitePoint[1] + 0.045854 * whitePoint[2],
      -0.002079 * whitePoint[0] + 0.048952 * whitePoint[1] + 0.953127 * whitePoint[2],
  };
  const double f = 0.8 + surround / 10.0;
  const double c =
      f >= 0.9 ? lerp(0.59, 0.69, (f - 0.9) * 10.0) : lerp(0.525, 0.59, (f - 0.8) * 10.0);
  double d = discountingIlluminant
                 ? 1.0
                 : f * (1.0 - (1.0 / 3.6) * std::exp((-adaptingLuminance - 42.0) / 92.0));
  d = std::clamp(d, 0.0, 1.0);

  ViewingConditions vc;
  vc.nc = f;
  vc.c = c;
  for (std::size_t i = 0; i < 3; ++i) {
    vc.rgbD[i] = d * (100.0 / rgbW[i]) + 1.0 - d;
  }
  const double k = 1.0 / (5.0 * adaptingLuminance + 1.0);
  const double k4 = k * k * k * k;
  const double k4f = 1.0 - k4;
  vc.fl = k4 * adaptingLuminance + 0.1 * k4f * k4f * std::cbrt(5.0 * adaptingLuminance);
  vc.flRoot = std::pow(vc.fl, 0.25);
  vc.n = yFromLstar(background) / whitePoint[1];
  vc.z = 1.48 + std::sqrt(vc.n);
  vc.nbb = 0.725 / std::pow(vc.n, 0.2);
  vc.ncb = vc.nbb;
  std::array<double, 3> rgbA{};
  for (std::size_t i = 0; i < 3; ++i) {
    const double factor = std::pow(vc.fl * vc.rgbD[i] * rgbW[i] / 100.0, 0.42);
    rgbA[i] = 400.0 * factor / (factor + 27.13);
  }
  vc.aw = (2.0 * rgbA[0] + rgbA[1] + 0.05 * rgbA[2]) * vc.nbb;
  return vc;
}

const ViewingConditions& defaultViewingConditions() {
  static const ViewingConditions conditions = makeViewingConditions(
      {95.047, 100.0, 108.883}, 200.0 / kPi * yFromLstar(50.0) / 100.0, 50.0, 2.0, false);
  return conditions;
}

}  // namespace ambrel
