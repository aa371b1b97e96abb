#include "logic/decode/module_sampler.h"

#include <algorithm>
#include <array>

namespace pelmaro {
namespace {

// How far from the centre, in modules, the four points around it lie: well
// inside the module even when the grid is a third of a module off.
constexpr double kSpread = 0.2;

}  // namespace

std::vector<double> sampleModules(const LuminanceView& view, const PiecewiseGrid& grid,
                                  int dimension) {
  std::vector<double> grey(static_cast<std::size_t>(dimension) * dimension);
  constexpr std::array<std::array<double, 2>, 5> kPoints{
      {{0, 0}, {-kSpread, -kSpread}, {kSpread, -kSpread}, {-kSpread, kSpread}, {kSpread, kSpread}}};
  for (int y = 0; y < dimension; ++y) {
    for (int x = 0; x < dimension; ++x) {
      double sum = 0;
      for (const auto& [dx, dy] : kPoints) {
        sum += greyAt(view, grid.map(QPointF(x + 0.5 + dx, y + 0.5 + dy)));
      }
      grey[static_cast<std::size_t>(y) * dimension + x] = sum / kPoints.size();
    }
  }
  return grey;
}

std::vector<std::uint8_t> darkModules(const std::vector<double>& grey, int dimension, int radius) {
  // Sums over every rectangle from the origin, one row and column of zeros
  // ahead.
  const int side = dimension + 1;
  std::vector<double> sums(static_cast<std::size_t>(side) * side);
  for (int y = 0; y < dimension; ++y) {
    for (int x = 0; x < dimension; ++x) {
      sums[static_cast<std::size_t>(y + 1) * side + x + 1] =
          grey[static_cast<std::size_t>(y) * dimension + x] +
          sums[static_cast<std::size_t>(y) * side + x + 1] +
          sums[static_cast<std::size_t>(y + 1) * side + x] -
          sums[static_cast<std::size_t>(y) * side + x];
    }
  }
  std::vector<std::uint8_t> dark(grey.size());
  for (int y = 0; y < dimension; ++y) {
    const int top = std::max(0, y - radius);
    const int bottom = std::min(dimension, y + radius + 1);
    for (int x = 0; x < dimension; ++x) {
      const int left = std::max(0, x - radius);
      const int right = std::min(dimension, x + radius + 1);
      const double sum = sums[static_cast<std::size_t>(bottom) * side + right] -
                         sums[static_cast<std::size_t>(top) * side + right] -
                         sums[static_cast<std::size_t>(bottom) * side + left] +
                         sums[static_cast<std::size_t>(top) * side + left];
      const double mean = sum / ((bottom - top) * (right - left));
      dark[static_cast<std::size_t>(y) * dimension + x] =
          grey[static_cast<std::size_t>(y) * dimension + x] < mean ? 1 : 0;
    }
  }
  return dark;
}

}  // namespace pelmaro
