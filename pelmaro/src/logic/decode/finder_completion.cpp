#include "logic/decode/finder_completion.h"

#include <QLineF>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>

#include "logic/decode/piecewise_grid.h"

namespace pelmaro {
namespace {

// The missing pattern is looked for this many modules either way of where
// the pair places it: perspective moves a far corner by about that much.
constexpr double kRingSearchModules = 2.0;

// The largest code, in modules.
constexpr double kMaxDimension = 177;

// Below this correlation with the rings, the place is taken for data.
constexpr double kMinRingCorrelation = 0.6;

constexpr double kRingDistancePenalty = 0.01;

// How well the image around `centre` matches a finder pattern's rings, its
// modules `across` and `down` (one module each, in pixels): the correlation
// of four points in each module of the dark ring (7 x 7) and the light ring
// (5 x 5) with what they should be, or of each module's centre alone for
// a coarse look. The centre square is not looked at.
// Glare brightens a pattern from one side: the grey levels' slope across
// the rings is taken out first. The points lie symmetrically about the
// centre, so the slope and the rings do not mix.
double ringCorrelation(const LuminanceView& view, QPointF centre, QPointF across, QPointF down,
                       bool fine) {
  constexpr std::array kFine = {-0.25, 0.25};
  constexpr std::array kCoarse = {0.0};
  const std::span<const double> kSub = fine ? std::span<const double>(kFine) : kCoarse;
  double sum = 0;
  double sumSquares = 0;
  double sumDark = 0;
  double sumX = 0;
  double sumY = 0;
  double squaresX = 0;
  int count = 0;
  int darkCount = 0;
  for (int ky = -3; ky <= 3; ++ky) {
    for (int kx = -3; kx <= 3; ++kx) {
      const int ring = std::max(std::abs(kx), std::abs(ky));
      if (ring < 2) continue;
      for (double sy : kSub) {
        for (double sx : kSub) {
          const double x = kx + sx;
          const double y = ky + sy;
          const double g = greyAt(view, centre + x * across + y * down);
          sum += g;
          sumSquares += g * g;
          sumX += g * x;
          sumY += g * y;
          squaresX += x * x;
          if (ring == 3) {
            sumDark += g;
            ++darkCount;
          }
          ++count;
        }
      }
    }
  }
  const double mean = sum / count;
  const double darkShare = double(darkCount) / count;
  const double covariance = sumDark - darkShare * sum;
  // The points' x and y have mean zero and the same spread.
  const double variance = sumSquares - mean * sum - (sumX * sumX + sumY * sumY) / squaresX;
  const double templateVariance = darkCount - darkShare * darkCount;
  if (variance <= 1e-6) return 0;
  // Dark is a low grey level, so the dark ring correlates negatively.
  return -covariance / std::sqrt(variance * templateVariance);
}

struct RingMatch {
  QPointF centre;
  double correlation = -1;
};

// The best match around `expected`: half a module apart with one point a
// module first, then an eighth apart around the best with four.
RingMatch searchRings(const LuminanceView& view, QPointF expected, QPointF across, QPointF down) {
  QPointF coarseBest;
  double bestScore = -2;
  const int coarse = static_cast<int>(kRingSearchModules * 2);
  for (int j = -coarse; j <= coarse; ++j) {
    for (int i = -coarse; i <= coarse; ++i) {
      const QPointF offset(i * 0.5, j * 0.5);
      const double c = ringCorrelation(view, expected + offset.x() * across + offset.y() * down,
                                       across, down, false);
      // A match further from where it was expected must be that much better.
      const double score = c - kRingDistancePenalty * QPointF::dotProduct(offset, offset);
      if (score > bestScore) {
        bestScore = score;
        coarseBest = offset;
      }
    }
  }
  RingMatch best;
  for (int j = -2; j <= 2; ++j) {
    for (int i = -2; i <= 2; ++i) {
      const QPointF offset = coarseBest + QPointF(i * 0.125, j * 0.125);
      const QPointF at = expected + offset.x() * across + offset.y() * down;
      const double c = ringCorrelation(view, at, across, down, true);
      if (c > best.correlation) best = {at, c};
    }
  }
  return best;
}

QPointF scaledTo(QPointF v, double length) {
  const double l = std::hypot(v.x(), v.y());
  return l > 0 ? v * (length / l) : v;
}

}  // namespace

std::vector<FinderTriple> completedTriples(const LuminanceView& view,
                                           const std::vector<LocatedFinder>& finders,
                                           int minDimension, int pairsOf, int most) {
  struct Scored {
    FinderTriple triple;
    double correlation = 0;
  };
  std::vector<Scored> found;
  const std::size_t n = std::min(finders.size(), static_cast<std::size_t>(pairsOf));
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = i + 1; j < n; ++j) {
      const LocatedFinder& a = finders[i];
      const LocatedFinder& b = finders[j];
      const double ratio = a.moduleSize / b.moduleSize;
      if (ratio < 1 / 1.8 || ratio > 1.8) continue;
      const double module = (a.moduleSize + b.moduleSize) / 2;
      const QPointF v = b.centre - a.centre;
      const QPointF perpendicular(-v.y(), v.x());
      // The pair as two corners of one side (the third beside either, on
      // either side of it) or as the ends of the diagonal.
      struct Guess {
        QPointF at;
        QPointF axis;  // one of the code's sides there
      };
      const std::array<Guess, 6> guesses{{
          {a.centre + perpendicular, v},
          {a.centre - perpendicular, v},
          {b.centre + perpendicular, v},
          {b.centre - perpendicular, v},
          {(a.centre + b.centre + perpendicular) / 2, v + perpendicular},
          {(a.centre + b.centre - perpendicular) / 2, v + perpendicular},
      }};
      // The pair's distance in modules, as a side and as a diagonal.
      const double apart = std::hypot(v.x(), v.y()) / module;
      const auto spans = [&](double side) {
        return side + 7 >= minDimension && side + 7 <= kMaxDimension;
      };
      const bool asSide = spans(apart);
      const bool asDiagonal = spans(apart / std::numbers::sqrt2);
      for (std::size_t k = 0; k < guesses.size(); ++k) {
        const Guess& g = guesses[k];
        if (!(k < 4 ? asSide : asDiagonal)) continue;
        if (g.at.x() < 0 || g.at.y() < 0 || g.at.x() >= view.width || g.at.y() >= view.height) {
          continue;
        }
        const QPointF across = scaledTo(g.axis, module);
        const QPointF down(-across.y(), across.x());
        const RingMatch m = searchRings(view, g.at, across, down);
        if (m.correlation < kMinRingCorrelation) continue;
        // A pattern found already makes a triple largeTriples gave.
        const bool known = std::any_of(finders.begin(), finders.end(), [&](const LocatedFinder& f) {
          return QLineF(f.centre, m.centre).length() < 2 * module;
        });
        if (known) continue;
        const LocatedFinder third{m.centre, module, std::min(a.hits, b.hits)};
        if (auto t = tripleOf(a, b, third, minDimension))
          found.push_back({t->first, m.correlation});
      }
    }
  }
  std::sort(found.begin(), found.end(),
            [](const Scored& x, const Scored& y) { return x.correlation > y.correlation; });
  std::vector<FinderTriple> out;
  for (const Scored& s : found) {
    if (static_cast<int>(out.size()) >= most) break;
    out.push_back(s.triple);
  }
  return out;
}

}  // namespace pelmaro
