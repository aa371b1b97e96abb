#include "logic/decode/alignment_fit.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "logic/decode/symbol_geometry.h"

namespace pelmaro {
namespace {

// A pattern is looked for this many modules either way of where its
// neighbours place it: more than a bent sheet moves it from there, less than
// the distance at which the data could mimic it.
constexpr double kSearchModules = 2.0;

// Below this correlation with the ideal pattern a match is taken for data.
constexpr double kMinCorrelation = 0.55;

// A match further from where it was expected must be that much better: data
// can look like a pattern by chance, the real one is seldom far off.
constexpr double kDistancePenalty = 0.02;

struct Anchor {
  QPointF module;  // in module coordinates
  QPointF image;
};

// An affine map fitted around a point, weighting anchors by nearness: where
// a module offset from that point lands in the image.
struct LocalAffine {
  QPointF origin;
  QPointF across;  // one module to the right
  QPointF down;    // one module down

  QPointF at(double dx, double dy) const { return origin + dx * across + dy * down; }
};

double weightAt(const Anchor& a, QPointF module, double reach) {
  const QPointF d = a.module - module;
  return std::exp(-(d.x() * d.x() + d.y() * d.y()) / (2 * reach * reach)) + 1e-9;
}

std::optional<LocalAffine> fitAround(const std::vector<Anchor>& anchors, QPointF module,
                                     double reach) {
  // Weighted least squares for image = origin + dx * across + dy * down.
  std::array<std::array<double, 3>, 3> m{};
  std::array<double, 3> bx{};
  std::array<double, 3> by{};
  for (const Anchor& a : anchors) {
    const double w = weightAt(a, module, reach);
    const std::array<double, 3> r{1, a.module.x() - module.x(), a.module.y() - module.y()};
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) m[i][j] += w * r[i] * r[j];
      bx[i] += w * r[i] * a.image.x();
      by[i] += w * r[i] * a.image.y();
    }
  }
  const auto det3 = [](const std::array<std::array<double, 3>, 3>& a) {
    return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
           a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
           a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
  };
  const double det = det3(m);
  if (std::abs(det) < 1e-12) return std::nullopt;
  // Cramer's rule, one unknown at a time.
  const auto solve = [&](const std::array<double, 3>& b) {
    std::array<double, 3> x{};
    for (int k = 0; k < 3; ++k) {
      auto mk = m;
      for (int i = 0; i < 3; ++i) mk[i][k] = b[i];
      x[k] = det3(mk) / det;
    }
    return x;
  };
  const auto sx = solve(bx);
  const auto sy = solve(by);
  return LocalAffine{QPointF(sx[0], sy[0]), QPointF(sx[1], sy[1]), QPointF(sx[2], sy[2])};
}

// How well the image around `offset` (in modules from the affine map's
// origin) matches an alignment pattern: the correlation of the grey levels
// at four points in each of its 5 x 5 modules with the pattern's dark ring,
// light ring and dark centre.
double patternCorrelation(const LuminanceView& view, const LocalAffine& map, QPointF offset) {
  constexpr std::array kSub = {-0.25, 0.25};
  double sumS = 0;
  double sumSS = 0;
  double sumST = 0;
  int count = 0;
  int darkCount = 0;
  for (int ky = -2; ky <= 2; ++ky) {
    for (int kx = -2; kx <= 2; ++kx) {
      const bool dark = std::max(std::abs(kx), std::abs(ky)) != 1;
      for (double sy : kSub) {
        for (double sx : kSub) {
          const double s = greyAt(view, map.at(offset.x() + kx + sx, offset.y() + ky + sy));
          sumS += s;
          sumSS += s * s;
          if (dark) {
            sumST += s;
            ++darkCount;
          }
          ++count;
        }
      }
    }
  }
  const double meanS = sumS / count;
  const double meanT = double(darkCount) / count;
  const double cov = sumST - meanT * sumS;
  const double varS = sumSS - meanS * sumS;
  const double varT = darkCount - meanT * darkCount;
  if (varS <= 1e-6) return 0;
  // Dark is low grey, so the pattern's dark modules correlate negatively.
  return -cov / std::sqrt(varS * varT);
}

struct Match {
  QPointF image;
  double correlation = 0;
};

Match searchPattern(const LuminanceView& view, const LocalAffine& map) {
  QPointF best;
  double bestScore = -2;
  double bestCorrelation = -1;
  const auto tryAt = [&](QPointF offset) {
    const double c = patternCorrelation(view, map, offset);
    const double score = c - kDistancePenalty * (offset.x() * offset.x() + offset.y() * offset.y());
    if (score > bestScore) {
      bestScore = score;
      bestCorrelation = c;
      best = offset;
    }
  };
  // Half a module apart first, then an eighth around the best.
  const int coarse = static_cast<int>(kSearchModules * 2);
  for (int j = -coarse; j <= coarse; ++j) {
    for (int i = -coarse; i <= coarse; ++i) tryAt(QPointF(i * 0.5, j * 0.5));
  }
  const QPointF centre = best;
  for (int j = -4; j <= 4; ++j) {
    for (int i = -4; i <= 4; ++i) {
      if (i != 0 || j != 0) tryAt(centre + QPointF(i * 0.125, j * 0.125));
    }
  }
  return {map.at(best.x(), best.y()), bestCorrelation};
}

}  // namespace

std::optional<PiecewiseGrid> fitAlignmentGrid(const LuminanceView& view,
                                              const FinderTriple& finders, int version) {
  const std::vector<int> lines = qr_symbol::alignmentLines(version);
  if (lines.size() < 2) return std::nullopt;
  const int dimension = qr_symbol::dimensionOf(version);
  const std::size_t n = lines.size();
  // Anchors weigh in over about one spacing of the patterns: the bend is
  // smooth over that distance, not across the whole code.
  const double reach = double(lines.back() - lines.front()) / double(n - 1);

  std::vector<Anchor> anchors{
      {QPointF(3.5, 3.5), finders.topLeft.centre},
      {QPointF(dimension - 3.5, 3.5), finders.topRight.centre},
      {QPointF(3.5, dimension - 3.5), finders.bottomLeft.centre},
  };
  const auto moduleOf = [&](std::size_t node) {
    return QPointF(lines[node % n] + 0.5, lines[node / n] + 0.5);
  };
  // The three crossings beside the finder patterns hold no pattern.
  std::vector<bool> pending(n * n, true);
  pending[0] = pending[n - 1] = pending[(n - 1) * n] = false;
  // The pattern that the anchors around it pin down best is looked for next,
  // so the search spreads from the finder patterns inwards.
  for (std::size_t left = n * n - 3; left > 0; --left) {
    std::size_t next = 0;
    double bestSupport = -1;
    for (std::size_t node = 0; node < n * n; ++node) {
      if (!pending[node]) continue;
      double support = 0;
      for (const Anchor& a : anchors) support += weightAt(a, moduleOf(node), reach);
      if (support > bestSupport) {
        bestSupport = support;
        next = node;
      }
    }
    pending[next] = false;
    const auto expected = fitAround(anchors, moduleOf(next), reach);
    if (!expected) return std::nullopt;
    const Match m = searchPattern(view, *expected);
    if (m.correlation >= kMinCorrelation) anchors.push_back({moduleOf(next), m.image});
  }

  std::vector<QPointF> nodes(n * n);
  std::vector<double> moduleLines(n);
  for (std::size_t i = 0; i < n; ++i) moduleLines[i] = lines[i] + 0.5;
  for (std::size_t node = 0; node < n * n; ++node) {
    const auto found = std::find_if(anchors.begin(), anchors.end(),
                                    [&](const Anchor& a) { return a.module == moduleOf(node); });
    if (found != anchors.end()) {
      nodes[node] = found->image;
      continue;
    }
    const auto placed = fitAround(anchors, moduleOf(node), reach);
    if (!placed) return std::nullopt;
    nodes[node] = placed->origin;
  }
  return PiecewiseGrid::through(std::move(moduleLines), nodes);
}

}  // namespace pelmaro
