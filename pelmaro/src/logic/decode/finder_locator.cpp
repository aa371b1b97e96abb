#include "logic/decode/finder_locator.h"

#include <QLineF>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include <QtGlobal>

namespace pelmaro {
namespace {

// Each pixel is compared with a level taken from the 7 x 7 blocks of 8
// pixels around its own: wider than a finder pattern of 5-pixel modules,
// narrower than the fall-off of light across a sheet.
constexpr int kBlock = 8;
constexpr int kBlockRadius = 3;

// Rows scanned: every other one. A pattern's centre square of three modules
// of at least two pixels is crossed at least three times.
constexpr int kRowStep = 2;

// Patterns are clustered in at most this many, the best-confirmed first:
// triples grow with their cube.
constexpr int kMaxClusters = 40;

// Which level a pixel is compared with. The mean of the surroundings suits
// most patterns; beside a wide white margin it lies so high that a blurred
// light ring reads dark, and there the middle between the darkest and the
// lightest pixel around holds. Each misses patterns the other finds.
enum class Level { mean, midrange };

// The grey levels of each block of kBlock x kBlock pixels, taken from the
// rows the scan looks at: their sum and count, darkest and lightest.
struct BlockStats {
  explicit BlockStats(const LuminanceView& view)
      : columns((view.width + kBlock - 1) / kBlock), rows((view.height + kBlock - 1) / kBlock) {
    const std::size_t blocks = static_cast<std::size_t>(columns) * rows;
    sums.assign(blocks, 0);
    counts.assign(blocks, 0);
    lows.assign(blocks, 255);
    highs.assign(blocks, 0);
    for (int y = 0; y < view.height; y += kRowStep) {
      const std::uint8_t* row = view.data + static_cast<std::ptrdiff_t>(y) * view.stride;
      const std::size_t blockRow = static_cast<std::size_t>(y / kBlock) * columns;
      for (int x = 0; x < view.width; ++x) {
        const std::size_t b = blockRow + x / kBlock;
        sums[b] += row[x];
        ++counts[b];
        lows[b] = std::min(lows[b], row[x]);
        highs[b] = std::max(highs[b], row[x]);
      }
    }
  }

  int columns;
  int rows;
  std::vector<int> sums;
  std::vector<int> counts;
  std::vector<std::uint8_t> lows;
  std::vector<std::uint8_t> highs;
};

class BlockThreshold {
 public:
  BlockThreshold(const BlockStats& stats, Level level) : columns_(stats.columns) {
    const int rows = stats.rows;
    thresholds_.resize(stats.sums.size());
    for (int by = 0; by < rows; ++by) {
      for (int bx = 0; bx < columns_; ++bx) {
        qint64 sum = 0;
        qint64 count = 0;
        int low = 255;
        int high = 0;
        for (int y = std::max(0, by - kBlockRadius); y <= std::min(rows - 1, by + kBlockRadius);
             ++y) {
          for (int x = std::max(0, bx - kBlockRadius);
               x <= std::min(columns_ - 1, bx + kBlockRadius); ++x) {
            const std::size_t b = static_cast<std::size_t>(y) * columns_ + x;
            sum += stats.sums[b];
            count += stats.counts[b];
            low = std::min<int>(low, stats.lows[b]);
            high = std::max<int>(high, stats.highs[b]);
          }
        }
        thresholds_[static_cast<std::size_t>(by) * columns_ + bx] = static_cast<std::uint8_t>(
            level == Level::mean ? sum / std::max<qint64>(count, 1) : (low + high) / 2);
      }
    }
  }

  int at(int x, int y) const {
    return thresholds_[static_cast<std::size_t>(y / kBlock) * columns_ + x / kBlock];
  }

 private:
  int columns_;
  std::vector<std::uint8_t> thresholds_;
};

// The width of a pattern whose runs, dark first, are in the proportions
// 1 : 1 : 3 : 1 : 1, if they are: each within half a module, the centre
// within one and a half, as blur spreads the dark into the light. An outer
// dark run may be any longer, as where a code touches a dark edge or frame
// with no light margin; it then counts as one and a half modules at most,
// the module taken from the three runs inside it.
std::optional<int> finderWidth(const std::array<int, 5>& runs) {
  const double module = (runs[1] + runs[2] + runs[3]) / 5.0;
  const auto near = [module](int run) { return std::abs(run - module) < module * 0.5; };
  const auto outer = [module](int run) { return run > module * 0.5; };
  if (!outer(runs[0]) || !near(runs[1]) || std::abs(runs[2] - 3 * module) >= module * 1.5 ||
      !near(runs[3]) || !outer(runs[4])) {
    return std::nullopt;
  }
  const int cap = static_cast<int>(std::lround(module * 1.5));
  return std::min(runs[0], cap) + runs[1] + runs[2] + runs[3] + std::min(runs[4], cap);
}

struct Cross {
  double centre = 0;  // along the line, in steps from the start point
  int total = 0;      // the pattern's width in steps
};

// The pattern along the line through (x, y) in direction (dx, dy): centre
// square, light ring and dark ring on both sides, about `expected` steps
// wide in all.
std::optional<Cross> crossAlong(const LuminanceView& view, const BlockThreshold& threshold, int x,
                                int y, int dx, int dy, int expected) {
  const auto darkAt = [&](int px, int py) {
    return view.data[static_cast<std::ptrdiff_t>(py) * view.stride + px] < threshold.at(px, py);
  };
  if (!darkAt(x, y)) return std::nullopt;
  const int limit = expected * 2;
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
      // The outer dark run may run on into a dark edge.
      if (runs[i] >= limit && i < 2) return false;
    }
    return true;
  };
  if (!walk(-dx, -dy, back) || !walk(dx, dy, ahead)) return std::nullopt;
  const std::array<int, 5> runs{back[2], back[1], back[0] + 1 + ahead[0], ahead[1], ahead[2]};
  const auto total = finderWidth(runs);
  if (!total || *total * 2 < expected || *total > expected * 2) return std::nullopt;
  return Cross{(ahead[0] - back[0]) / 2.0, *total};
}

// One crossing of a pattern's centre, confirmed along the column and again
// along the row through the column's centre. Not along a diagonal: it
// crosses the dark ring at its corners, the first part of a pattern to be
// rounded off, worn or drawn fancy; the clusters' second hit and the reader's
// error correction keep out what the looser test lets in.
std::optional<LocatedFinder> confirmed(const LuminanceView& view, const BlockThreshold& threshold,
                                       int x, int y, int rowTotal) {
  const auto column = crossAlong(view, threshold, x, y, 0, 1, rowTotal);
  if (!column) return std::nullopt;
  const int cy = static_cast<int>(std::floor(y + column->centre + 0.5));
  const auto row = crossAlong(view, threshold, x, cy, 1, 0, rowTotal);
  if (!row) return std::nullopt;
  return LocatedFinder{QPointF(x + row->centre + 0.5, y + column->centre + 0.5),
                       (row->total + column->total) / 14.0, 1};
}

double distance(QPointF a, QPointF b) { return QLineF(a, b).length(); }

}  // namespace

std::vector<LocatedFinder> locateFinders(const LuminanceView& view, double minModule) {
  if (view.width < 21 || view.height < 21) return {};
  const int minTotal = static_cast<int>(std::ceil(minModule * 7));
  std::vector<LocatedFinder> clusters;
  std::vector<double> sumX;
  std::vector<double> sumY;
  std::vector<double> sumModule;
  const auto add = [&](const LocatedFinder& f) {
    for (std::size_t i = 0; i < clusters.size(); ++i) {
      LocatedFinder& c = clusters[i];
      const double ratio = f.moduleSize / c.moduleSize;
      if (ratio < 0.7 || ratio > 1.4 || distance(c.centre, f.centre) > 2 * c.moduleSize) continue;
      ++c.hits;
      sumX[i] += f.centre.x();
      sumY[i] += f.centre.y();
      sumModule[i] += f.moduleSize;
      c.centre = QPointF(sumX[i] / c.hits, sumY[i] / c.hits);
      c.moduleSize = sumModule[i] / c.hits;
      return;
    }
    clusters.push_back(f);
    sumX.push_back(f.centre.x());
    sumY.push_back(f.centre.y());
    sumModule.push_back(f.moduleSize);
  };

  std::vector<std::uint8_t> dark(static_cast<std::size_t>(view.width));
  const BlockStats stats(view);
  for (Level level : {Level::mean, Level::midrange}) {
    const BlockThreshold threshold(stats, level);
    for (int y = 0; y < view.height; y += kRowStep) {
      const std::uint8_t* row = view.data + static_cast<std::ptrdiff_t>(y) * view.stride;
      for (int x = 0; x < view.width; ++x) dark[x] = row[x] < threshold.at(x, y);
      std::array<int, 5> runs{};
      int filled = 0;
      int start = 0;
      for (int x = 1; x <= view.width; ++x) {
        if (x < view.width && dark[x] == dark[start]) continue;
        std::shift_left(runs.begin(), runs.end(), filled == 5 ? 1 : 0);
        runs[filled == 5 ? 4 : filled++] = x - start;
        if (filled == 5 && dark[start]) {
          const auto total = finderWidth(runs);
          if (total && *total >= minTotal) {
            const int centre = x - runs[4] - runs[3] - runs[2] / 2 - 1;
            if (auto f = confirmed(view, threshold, centre, y, *total)) add(*f);
          }
        }
        start = x;
      }
    }
  }
  // A single crossing is as often grain as a pattern.
  std::erase_if(clusters, [](const LocatedFinder& c) { return c.hits < 2; });
  std::sort(clusters.begin(), clusters.end(),
            [](const LocatedFinder& a, const LocatedFinder& b) { return a.hits > b.hits; });
  if (clusters.size() > kMaxClusters) clusters.resize(kMaxClusters);
  return clusters;
}

std::optional<std::pair<FinderTriple, double>> tripleOf(const LocatedFinder& a,
                                                        const LocatedFinder& b,
                                                        const LocatedFinder& c, int minDimension) {
  std::array<const LocatedFinder*, 3> f{&a, &b, &c};
  const auto [small, large] = std::minmax({f[0]->moduleSize, f[1]->moduleSize, f[2]->moduleSize});
  // Seen at a steep angle, the near pattern is nearly twice the far one.
  if (large > small * 1.8) return std::nullopt;
  // The corner is the pattern facing the longest side.
  const double ab = distance(f[0]->centre, f[1]->centre);
  const double bc = distance(f[1]->centre, f[2]->centre);
  const double ca = distance(f[2]->centre, f[0]->centre);
  if (ca >= ab && ca >= bc) {
    std::swap(f[0], f[1]);
  } else if (ab >= bc && ab >= ca) {
    std::swap(f[0], f[2]);
  }
  const QPointF toP = f[1]->centre - f[0]->centre;
  const QPointF toQ = f[2]->centre - f[0]->centre;
  const double p = std::hypot(toP.x(), toP.y());
  const double q = std::hypot(toQ.x(), toQ.y());
  // Two sides of a square in perspective: of like length, at 60 to 120
  // degrees.
  if (p < q * 0.5 || q < p * 0.5) return std::nullopt;
  const double cosine = (toP.x() * toQ.x() + toP.y() * toQ.y()) / (p * q);
  if (std::abs(cosine) > 0.5) return std::nullopt;
  const double alongP = p / ((f[0]->moduleSize + f[1]->moduleSize) / 2);
  const double alongQ = q / ((f[0]->moduleSize + f[2]->moduleSize) / 2);
  // Both sides are as many modules long, measured in their own patterns'
  // modules.
  if (std::abs(alongP - alongQ) > 0.3 * std::max(alongP, alongQ)) return std::nullopt;
  const double dimension = (alongP + alongQ) / 2 + 7;
  if (dimension < minDimension) return std::nullopt;
  // Upright, the top-right pattern lies clockwise of the bottom-left one as
  // seen from the corner (y grows downwards).
  const bool clockwise = toP.x() * toQ.y() - toP.y() * toQ.x() > 0;
  FinderTriple t{*f[0], clockwise ? *f[1] : *f[2], clockwise ? *f[2] : *f[1], dimension};
  // Well confirmed patterns at the corners of a square come first.
  const double score = std::min({f[0]->hits, f[1]->hits, f[2]->hits}) * (1 - std::abs(cosine)) *
                       std::min(p, q) / std::max(p, q);
  return std::pair{t, score};
}

std::vector<FinderTriple> largeTriples(const std::vector<LocatedFinder>& finders, int minDimension,
                                       int most) {
  struct Scored {
    FinderTriple triple;
    double score = 0;
  };
  std::vector<Scored> found;
  const std::size_t n = finders.size();
  for (std::size_t a = 0; a < n; ++a) {
    for (std::size_t b = a + 1; b < n; ++b) {
      for (std::size_t c = b + 1; c < n; ++c) {
        if (auto t = tripleOf(finders[a], finders[b], finders[c], minDimension)) {
          found.push_back({t->first, t->second});
        }
      }
    }
  }
  std::sort(found.begin(), found.end(),
            [](const Scored& x, const Scored& y) { return x.score > y.score; });
  std::vector<FinderTriple> out;
  for (const Scored& s : found) {
    if (static_cast<int>(out.size()) >= most) break;
    out.push_back(s.triple);
  }
  return out;
}

}  // namespace pelmaro
