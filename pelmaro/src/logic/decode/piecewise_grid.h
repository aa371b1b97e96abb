#pragma once

#include <QPointF>
#include <QTransform>
#include <optional>
#include <vector>

#include "logic/decode/qr_reader.h"

namespace pelmaro {

// A map from a code's module coordinates (module (c, r) covers [c, c + 1) x
// [r, r + 1)) into the image, made of one perspective map per cell of a grid
// of control points: a code bent by the lens or a curved sheet is nearly
// flat over one cell, never over the whole. Points beyond the outermost
// control lines follow the nearest cell.
class PiecewiseGrid {
 public:
  // `lines` are the control lines' module coordinates, the same across and
  // down, increasing; `nodes` their crossings in the image, row by row.
  static std::optional<PiecewiseGrid> through(std::vector<double> lines,
                                              const std::vector<QPointF>& nodes);

  QPointF map(QPointF module) const;

 private:
  PiecewiseGrid() = default;

  std::vector<double> lines_;
  std::vector<QTransform> cells_;  // row by row, each from the cell in module coordinates
};

// The grey level at a point of the image's continuous coordinates (pixel
// (i, j) covers [i, i + 1) x [j, j + 1)), between the four nearest pixels;
// outside the image, that of the nearest edge. The view is at least 2 x 2.
double greyAt(const LuminanceView& view, QPointF at);

}  // namespace pelmaro
