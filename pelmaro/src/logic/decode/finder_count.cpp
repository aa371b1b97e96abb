#include "logic/decode/finder_count.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

namespace pelmaro {
namespace {

// Rows looked at: every third one. A pattern's centre square spans three of
// its seven modules, so a pattern of 7 pixels or more is crossed at least
// once.
constexpr int kCountRowStep = 3;

// Half the width of the moving average a pixel is compared with: wider than
// a finder pattern of usual size, narrower than a shadow.
constexpr int kHalfWindow = 24;

// Whether five runs, dark first, are in the finder pattern's proportions
// 1 : 1 : 3 : 1 : 1, each within half a module of `total` / 7.
bool finderProportions(const std::array<int, 5>& runs, int total) {
  const auto near = [total](int run, int modules) {
    return std::abs(run * 14 - modules * total * 2) <= total;
  };
  return near(runs[0], 1) && near(runs[1], 1) && near(runs[2], 3) && near(runs[3], 1) &&
         near(runs[4], 1);
}

// Whether the line through a row's candidate centre in direction (dx, dy)
// crosses the same pattern: dark centre, light, dark ring on both sides, in
// the proportions 1 : 1 : 3 : 1 : 1 and about as wide as along the row (a
// diagonal step crosses a square's diagonal in as many steps as its side),
// against the threshold the row used there.
bool lineConfirms(const LuminanceView& view, int x, int y, int dx, int dy, int threshold,
                  int total) {
  const auto darkAt = [&](int px, int py) {
    return view.data[static_cast<std::ptrdiff_t>(py) * view.stride + px] < threshold;
  };
  const int limit = total * 2;  // no run of a true pattern is this long
  // Runs from the centre outwards: centre, light ring, dark ring.
  std::array<int, 3> back{};
  std::array<int, 3> ahead{};
  const auto walk = [&](int sx, int sy, std::array<int, 3>& runs) {
    int px = x + sx;
    int py = y + sy;
    for (int i = 0; i < 3; ++i) {
      const bool wantDark = i != 1;
      while (px >= 0 && px < view.width && py >= 0 && py < view.height &&
             darkAt(px, py) == wantDark && runs[i] < limit) {
        ++runs[i];
        px += sx;
        py += sy;
      }
      if (runs[i] == 0 && i > 0) return false;
    }
    return true;
  };
  if (!darkAt(x, y) || !walk(-dx, -dy, back) || !walk(dx, dy, ahead)) return false;
  const std::array<int, 5> runs{back[2], back[1], back[0] + 1 + ahead[0], ahead[1], ahead[2]};
  const int lineTotal = runs[0] + runs[1] + runs[2] + runs[3] + runs[4];
  return std::abs(lineTotal - total) * 2 <= total && finderProportions(runs, lineTotal);
}

// A finder pattern is a ring around a square: the same proportions hold along
// a diagonal too, which grain seldom matches. One of the two is enough: in a
// photo, blur and perspective often spoil the other.
bool diagonalConfirms(const LuminanceView& view, int x, int y, int threshold, int total) {
  return lineConfirms(view, x, y, 1, 1, threshold, total) ||
         lineConfirms(view, x, y, 1, -1, threshold, total);
}

}  // namespace

FinderPatternCount::FinderPatternCount(const LuminanceView& view) {
  if (view.width < 7 || view.height < 7) return;
  const int w = view.width;
  std::vector<int> sums(static_cast<std::size_t>(w) + 1);
  std::vector<std::uint8_t> dark(static_cast<std::size_t>(w));
  for (int y = 0; y < view.height; y += kCountRowStep) {
    const std::uint8_t* row = view.data + static_cast<std::ptrdiff_t>(y) * view.stride;
    for (int x = 0; x < w; ++x) sums[x + 1] = sums[x] + row[x];
    // Dark against the mean of the window around; the window is cut at the
    // edges, and is whole, so needs no bounds, everywhere between.
    const auto meanAbove = [&](int x, int from, int to) {
      return row[x] * (to - from) < sums[to] - sums[from];
    };
    const int innerFrom = std::min(kHalfWindow, w);
    const int innerTo = std::max(innerFrom, w - kHalfWindow - 1);
    for (int x = 0; x < innerFrom; ++x) dark[x] = meanAbove(x, 0, std::min(w, x + kHalfWindow + 1));
    for (int x = innerFrom; x < innerTo; ++x) {
      dark[x] = row[x] * (2 * kHalfWindow + 1) < sums[x + kHalfWindow + 1] - sums[x - kHalfWindow];
    }
    for (int x = innerTo; x < w; ++x) dark[x] = meanAbove(x, std::max(0, x - kHalfWindow), w);

    std::array<int, 5> runs{};  // the last five runs, oldest first
    int filled = 0;
    int start = 0;
    for (int x = 1; x <= w; ++x) {
      if (x < w && dark[x] == dark[start]) continue;
      // A run ended: shift it in; the last five are a candidate when they
      // end, and so begin, on a dark one.
      std::shift_left(runs.begin(), runs.end(), filled == 5 ? 1 : 0);
      runs[filled == 5 ? 4 : filled++] = x - start;
      if (filled == 5 && dark[start]) {
        const int total = runs[0] + runs[1] + runs[2] + runs[3] + runs[4];
        const int centre = x - runs[4] - runs[3] - runs[2] / 2 - 1;
        if (total >= 7 && finderProportions(runs, total)) {
          const int from = std::max(0, centre - kHalfWindow);
          const int to = std::min(w, centre + kHalfWindow + 1);
          const int threshold = (sums[to] - sums[from]) / (to - from);
          if (lineConfirms(view, centre, y, 0, 1, threshold, total)) {
            // The centre square is crossed on about 3/7 of the pattern's
            // height, on every kCountRowStep-th row: each crossing's share.
            crossings_.push_back({centre, y, total,
                                  static_cast<float>(kCountRowStep * 7.0 / (3.0 * total)),
                                  diagonalConfirms(view, centre, y, threshold, total)});
          }
        }
      }
      start = x;
    }
  }
}

int FinderPatternCount::within(const QRect& area, const Counted& which) const {
  double count = 0;
  for (const Crossing& c : crossings_) {
    if (c.width < which.minWidth || (which.diagonalsToo && !c.diagonal)) continue;
    if (!area.contains(c.x, c.y)) continue;
    const QPointF at(c.x, c.y);
    const auto holds = [&at](const QPolygonF& p) { return p.containsPoint(at, Qt::OddEvenFill); };
    if (std::none_of(which.besides.begin(), which.besides.end(), holds)) count += c.share;
  }
  return static_cast<int>(count + 0.5);
}

}  // namespace pelmaro
