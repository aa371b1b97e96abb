#pragma once

#include <cstdint>
#include <vector>

#include "logic/decode/piecewise_grid.h"
#include "logic/decode/qr_reader.h"

namespace pelmaro {

// The grey level of every module of a code `dimension` modules wide, row by
// row: the mean of its centre and four points around it, where the grid
// places them, so that one noisy pixel does not decide.
std::vector<double> sampleModules(const LuminanceView& view, const PiecewiseGrid& grid,
                                  int dimension);

// Which modules are dark (1) or light (0): each compared with the mean of
// the modules within `radius` of it. Data are about half dark anywhere in a
// code, and a window of modules follows the light across the code as well as
// any window of pixels would.
std::vector<std::uint8_t> darkModules(const std::vector<double>& grey, int dimension, int radius);

}  // namespace pelmaro
