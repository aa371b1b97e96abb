#include "logic/decode/aligned_grid.h"

#include <QPolygonF>
#include <algorithm>
#include <bit>
#include <cmath>
#include <set>
#include <vector>

#include "logic/decode/alignment_fit.h"
#include "logic/decode/code_layout.h"
#include "logic/decode/decode_qr.h"
#include "logic/decode/finder_completion.h"
#include "logic/decode/finder_locator.h"
#include "logic/decode/module_sampler.h"
#include "logic/decode/symbol_geometry.h"

namespace pelmaro {
namespace {

// Version 1 has no alignment pattern to lay a grid through. From version 2
// on, a code the reader's own sampling loses (glare, smudges, a finder
// pattern nicked or touching a dark edge) still often reads from a clean copy
// sampled against local thresholds.
constexpr int kSmallestVersion = 2;

// Finder patterns give the version to within about two, so two either way of
// the estimate are tried; the version information read off the sampled
// modules then names the right one when it differs.
constexpr int kVersionSlack = 2;

// Modules narrower than this are beyond sampling from a photo.
constexpr double kMinModulePixels = 2.0;

// Triples tried per image: a photo of one code gives one, grain a few more,
// a sheet of several codes one each and a few across them.
// Triples inside a code already read cost nothing and do not count, so that
// on a sheet two codes' triples do not crowd out the third's: more are
// listed than are tried.
constexpr int kMostTriples = 6;
constexpr int kListedTriples = 4 * kMostTriples;

// When no triple of patterns found reads, pairs of the best-confirmed
// patterns are completed with a third looked for where they place it: a
// photo of one code confirms its own patterns best.
constexpr int kPairedFinders = 6;
constexpr int kMostCompleted = 4;

// Patterns of modules this wide or wider are looked for again at half size,
// where only such patterns count. A close-up holds one code, whose triple
// is the best confirmed: the first two are tried, and no pair is completed.
constexpr double kWideModulePixels = 10.0;
constexpr int kMostHalvedTriples = 2;

// The version information is protected against three wrong bits.
constexpr int kVersionErrors = 3;

// The modules each module is compared with: an 11 x 11 window.
constexpr int kThresholdRadius = 5;

// The clean copy: 4 pixels a module, with a quiet zone of 4 modules.
constexpr int kPixelsPerModule = 4;
constexpr int kQuietModules = 4;

std::vector<int> candidateVersions(double dimension) {
  const int estimate = static_cast<int>(std::lround((dimension - 17) / 4));
  std::vector<int> versions;
  for (int d = 0; d <= kVersionSlack; ++d) {
    for (int v : {estimate - d, estimate + d}) {
      if (v >= kSmallestVersion && v <= qr_symbol::kMaxVersion &&
          std::find(versions.begin(), versions.end(), v) == versions.end()) {
        versions.push_back(v);
      }
    }
  }
  return versions;
}

// The two copies of the version information as sampled.
std::pair<int, int> versionBlocks(const std::vector<std::uint8_t>& dark, int dimension) {
  int topRight = 0;
  int bottomLeft = 0;
  for (int i = 0; i < 18; ++i) {
    const auto [x, y] = qr_symbol::versionBitModule(dimension, i);
    topRight |= dark[static_cast<std::size_t>(y) * dimension + x] << i;
    bottomLeft |= dark[static_cast<std::size_t>(x) * dimension + y] << i;
  }
  return {topRight, bottomLeft};
}

// The modules drawn black on white, the layout's fixed patterns as they
// should be rather than as sampled.
Luminance drawn(const std::vector<std::uint8_t>& dark, int version) {
  const int dimension = qr_symbol::dimensionOf(version);
  const std::vector<std::int8_t> fixed = qr_symbol::fixedModules(version);
  Luminance image;
  image.width = image.height = (dimension + 2 * kQuietModules) * kPixelsPerModule;
  image.pixels.assign(static_cast<std::size_t>(image.width) * image.height, 255);
  for (int y = 0; y < dimension; ++y) {
    for (int x = 0; x < dimension; ++x) {
      const std::size_t at = static_cast<std::size_t>(y) * dimension + x;
      if (fixed[at] == 0 || (fixed[at] < 0 && !dark[at])) continue;
      for (int py = 0; py < kPixelsPerModule; ++py) {
        std::uint8_t* row =
            image.pixels.data() +
            static_cast<std::size_t>((y + kQuietModules) * kPixelsPerModule + py) * image.width +
            (x + kQuietModules) * kPixelsPerModule;
        std::fill_n(row, kPixelsPerModule, std::uint8_t{0});
      }
    }
  }
  return image;
}

std::optional<QrDecodeResult> readDrawn(const std::vector<std::uint8_t>& dark, int version,
                                        const PiecewiseGrid& grid, const ReadBudget& budget) {
  const Luminance image = drawn(dark, version);
  ReaderAttempt pure;
  pure.pure = true;
  auto r = readSettled(viewOf(image), pure, budget);
  if (!r || !r->found()) return std::nullopt;
  QList<ReadCode> codes = r->codes();
  for (ReadCode& code : codes) {
    for (QPointF& p : code.corners) {
      p = grid.map(p / kPixelsPerModule - QPointF(kQuietModules, kQuietModules));
    }
  }
  return r->withCodes(std::move(codes));
}

// The first code that one of the triple's candidate versions reads.
std::optional<QrDecodeResult> readTriple(const LuminanceView& view, const FinderTriple& triple,
                                         const ReadBudget& budget) {
  std::vector<int> versions = candidateVersions(triple.dimension);
  std::set<int> tried;
  while (!versions.empty() && !budget.spent()) {
    const int version = versions.front();
    versions.erase(versions.begin());
    if (!tried.insert(version).second) continue;
    const auto grid = fitAlignmentGrid(view, triple, version);
    if (!grid) continue;
    const int dimension = qr_symbol::dimensionOf(version);
    const std::vector<std::uint8_t> dark =
        darkModules(sampleModules(view, *grid, dimension), dimension, kThresholdRadius);
    // Without version information, the reader's error correction alone tells
    // whether the version was right.
    if (version < qr_symbol::kMinVersionWithInformation) {
      if (auto r = readDrawn(dark, version, *grid, budget)) return r;
      continue;
    }
    const int expected = qr_symbol::versionInformation(version);
    const auto [topRight, bottomLeft] = versionBlocks(dark, dimension);
    const auto wrongBits = [expected](int bits) {
      return std::popcount(static_cast<unsigned>(bits ^ expected));
    };
    if (std::min(wrongBits(topRight), wrongBits(bottomLeft)) > kVersionErrors) {
      // A grid of the wrong size still lands its corner blocks near the
      // right modules: what they say is worth trying next.
      for (int bits : {topRight, bottomLeft}) {
        const auto [named, distance] = qr_symbol::nearestVersion(bits);
        if (distance <= kVersionErrors && !tried.contains(named)) {
          versions.insert(versions.begin(), named);
        }
      }
      continue;
    }
    if (auto r = readDrawn(dark, version, *grid, budget)) return r;
  }
  return std::nullopt;
}

// The codes read through the view's triples, found or completed, and the
// widest module of any pattern found.
struct GridRead {
  QList<ReadCode> codes;
  double widestModule = 0;
};

GridRead readGrids(const LuminanceView& view, double minModule, int mostTriples, bool complete,
                   const ReadBudget& budget) {
  GridRead out;
  const std::vector<LocatedFinder> finders = locateFinders(view, minModule);
  for (const LocatedFinder& f : finders)
    out.widestModule = std::max(out.widestModule, f.moduleSize);
  const std::vector<FinderTriple> triples =
      largeTriples(finders, qr_symbol::dimensionOf(kSmallestVersion - 1), kListedTriples);
  // A sheet may hold several such codes: each triple not within a code
  // already read is tried.
  QList<ReadCode>& codes = out.codes;
  const auto alreadyRead = [&codes](const FinderTriple& t) {
    for (const ReadCode& code : codes) {
      const QPolygonF outline(QList<QPointF>(code.corners.begin(), code.corners.end()));
      for (const LocatedFinder* f : {&t.topLeft, &t.topRight, &t.bottomLeft}) {
        if (outline.containsPoint(f->centre, Qt::OddEvenFill)) return true;
      }
    }
    return false;
  };
  int tried = 0;
  for (const FinderTriple& triple : triples) {
    if (budget.spent() || tried == mostTriples) break;
    if (alreadyRead(triple)) continue;
    ++tried;
    if (auto r = readTriple(view, triple, budget)) codes.append(r->codes());
  }
  if (complete && codes.isEmpty() && !budget.spent()) {
    for (const FinderTriple& triple :
         completedTriples(view, finders, qr_symbol::dimensionOf(kSmallestVersion - 1),
                          kPairedFinders, kMostCompleted)) {
      if (budget.spent()) break;
      if (auto r = readTriple(view, triple, budget)) {
        codes.append(r->codes());
        break;
      }
    }
  }
  return out;
}

// The luminance at half its size, each pixel the mean of four.
Luminance halved(const Luminance& lum) {
  Luminance out;
  out.width = lum.width / 2;
  out.height = lum.height / 2;
  out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);
  for (int y = 0; y < out.height; ++y) {
    const std::uint8_t* top = lum.pixels.data() + static_cast<std::size_t>(2 * y) * lum.width;
    const std::uint8_t* bottom = top + lum.width;
    std::uint8_t* row = out.pixels.data() + static_cast<std::size_t>(y) * out.width;
    for (int x = 0; x < out.width; ++x) {
      row[x] = static_cast<std::uint8_t>(
          (top[2 * x] + top[2 * x + 1] + bottom[2 * x] + bottom[2 * x + 1] + 2) / 4);
    }
  }
  return out;
}

}  // namespace

std::optional<QrDecodeResult> readAlignedGrid(const Luminance& luminance,
                                              const ReadBudget& budget) {
  GridRead read = readGrids(viewOf(luminance), kMinModulePixels, kMostTriples, true, budget);
  // The patterns are thresholded against a window narrower than a pattern
  // of wide modules: a close-up photo may show one of its patterns and lose
  // the others in their own centres. Half the size brings them in.
  if (read.codes.isEmpty() && read.widestModule >= kWideModulePixels && !budget.spent()) {
    const Luminance half = halved(luminance);
    // Each pixel of the half covers two of the luminance's either way, an
    // odd last row or column left out.
    read.codes = scaledCodes(
        readGrids(viewOf(half), kWideModulePixels / 2, kMostHalvedTriples, false, budget).codes, 2,
        2);
  }
  if (read.codes.isEmpty()) return std::nullopt;
  return QrDecodeResult::success(read.codes.front().text, read.codes);
}

}  // namespace pelmaro
