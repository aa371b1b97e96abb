#include "logic/decode/piecewise_grid.h"

#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "logic/decode/qr_reader.h"

namespace pelmaro {

std::optional<PiecewiseGrid> PiecewiseGrid::through(std::vector<double> lines,
                                                    const std::vector<QPointF>& nodes) {
  const std::size_t n = lines.size();
  if (n < 2 || nodes.size() != n * n) return std::nullopt;
  PiecewiseGrid grid;
  grid.cells_.reserve((n - 1) * (n - 1));
  for (std::size_t j = 0; j + 1 < n; ++j) {
    for (std::size_t i = 0; i + 1 < n; ++i) {
      const QPolygonF square{QPointF(lines[i], lines[j]), QPointF(lines[i + 1], lines[j]),
                             QPointF(lines[i + 1], lines[j + 1]), QPointF(lines[i], lines[j + 1])};
      const QPolygonF quad{nodes[j * n + i], nodes[j * n + i + 1], nodes[(j + 1) * n + i + 1],
                           nodes[(j + 1) * n + i]};
      QTransform cell;
      if (!QTransform::quadToQuad(square, quad, cell)) return std::nullopt;
      grid.cells_.push_back(cell);
    }
  }
  grid.lines_ = std::move(lines);
  return grid;
}

QPointF PiecewiseGrid::map(QPointF module) const {
  const auto cellOf = [this](double at) {
    const auto above = std::upper_bound(lines_.begin() + 1, lines_.end() - 1, at);
    return static_cast<std::size_t>(above - lines_.begin()) - 1;
  };
  const std::size_t cells = lines_.size() - 1;
  return cells_[cellOf(module.y()) * cells + cellOf(module.x())].map(module);
}

double greyAt(const LuminanceView& view, QPointF at) {
  const double fx = std::clamp(at.x() - 0.5, 0.0, view.width - 1.0);
  const double fy = std::clamp(at.y() - 0.5, 0.0, view.height - 1.0);
  const int x0 = std::min(static_cast<int>(fx), view.width - 2);
  const int y0 = std::min(static_cast<int>(fy), view.height - 2);
  const double ax = fx - x0;
  const double ay = fy - y0;
  const std::uint8_t* top = view.data + static_cast<std::ptrdiff_t>(y0) * view.stride + x0;
  const std::uint8_t* bottom = top + view.stride;
  return (top[0] * (1 - ax) + top[1] * ax) * (1 - ay) +
         (bottom[0] * (1 - ax) + bottom[1] * ax) * ay;
}

}  // namespace pelmaro
