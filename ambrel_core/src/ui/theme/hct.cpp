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

#include "ui/theme/hct.h"

#include "ui/theme/cam16.h"
#include "ui/theme/hct_solver.h"

namespace ambrel {

Hct hctFromArgb(Argb argb) {
  const Cam16 cam = cam16FromArgb(argb);
  return Hct{cam.hue, cam.chroma, lstarFromArgb(argb)};
}

Argb argbFromHct(const Hct& hct) { return solveToArgb(hct.hue, hct.chroma, hct.tone); }

}  // namespace ambrel
