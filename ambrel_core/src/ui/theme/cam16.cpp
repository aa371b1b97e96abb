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

#include "ui/theme/cam16.h"

#include <cmath>

namespace ambrel {

Cam16 cam16FromArgb(Argb argb, const ViewingConditions& vc) {
  const double redL = linearized(redOf(argb));
  const double greenL = linearized(greenOf(argb));
  const double blueL = linearized(blueOf(argb));
  const double x = 0.41233895 * redL + 0.35762064 * greenL + 0.18051042 * blueL;
  const double y = 0.2126 * redL + 0.7152 * greenL + 0.0722 * blueL;
  const double z = 0.01932141 * redL + 0.11916382 * greenL + 0.95034478 * blueL;

  // Cone responses, discounted for the illuminant.
  const double rD = vc.rgbD[0] * (0.401288 * x + 0.650173 * y - 0.051461 * z);
  const double gD = vc.rgbD[1] * (-0.250268 * x + 1.204414 * y + 0.045854 * z);
  const double bD = vc.rgbD[2] * (-0.002079 * x + 0.048952 * y + 0.953127 * z);

  const auto adapt = [&vc](double component) {
    const double af = std::pow(vc.fl * std::fabs(component) / 100.0, 0.42);
    return signum(component) * 400.0 * af / (af + 27.13);
  };
  const double rA = adapt(rD);
  const double gA = adapt(gD);
  const double bA = adapt(bD);

  const double a = (11.0 * rA + -12.0 * gA + bA) / 11.0;  // redness-greenness
  const double b = (rA + gA - 2.0 * bA) / 9.0;            // yellowness-blueness
  const double u = (20.0 * rA + 20.0 * gA + 21.0 * bA) / 20.0;
  const double p2 = (40.0 * rA + 20.0 * gA + bA) / 20.0;

  double hue = std::atan2(b, a) * 180.0 / kPi;
  if (hue < 0.0) {
    hue += 360.0;
  } else if (hue >= 360.0) {
    hue -= 360.0;
  }

  const double ac = p2 * vc.nbb;
  const double j = 100.0 * std::pow(ac / vc.aw, vc.c * vc.z);
  const double huePrime = hue < 20.14 ? hue + 360.0 : hue;
  const double eHue = 0.25 * (std::cos(huePrime * kPi / 180.0 + 2.0) + 3.8);
  const double p1 = 50000.0 / 13.0 * eHue * vc.nc * vc.ncb;
  const double t = p1 * std::sqrt(a * a + b * b) / (u + 0.305);
  const double alpha = std::pow(t, 0.9) * std::pow(1.64 - std::pow(0.29, vc.n), 0.73);
  return Cam16{hue, alpha * std::sqrt(j / 100.0), j};
}

}  // namespace ambrel
