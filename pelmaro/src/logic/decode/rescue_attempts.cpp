#include "logic/decode/rescue_attempts.h"

#include <QImage>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <tuple>
#include <vector>

#include "logic/decode/aligned_grid.h"
#include "logic/decode/code_layout.h"
#include "logic/decode/decode_qr.h"
#include "logic/decode/qr_reader.h"

namespace pelmaro {
namespace {

// Upscaling pays off for codes a few pixels per module wide in small images;
// on large ones it would cost far more than it finds.
constexpr int kUpscaleMaxSide = 1600;

constexpr double kTurnDegrees = 30;

// Peak bytes per pixel of the luminance while the steps run, measured as
// resident size. Qt scales a grey image smoothly only after converting it to
// 32 bits, so twice the size costs the source and the result in that form;
// otherwise the shrunk copy in that form and the reader's search dominate.
constexpr qint64 kUpscaledBytesPerPixel = 26;
constexpr qint64 kRescueBytesPerPixel = 8;

// A grey-level spread below this is what the local binarizer takes for a flat
// area; only then is stretching worth a pass.
constexpr int kFaintSpread = 96;

// Every row, rotations and a downscaled pyramid.
constexpr ReaderAttempt thorough(Binarization binarization = Binarization::localAverage) {
  ReaderAttempt how;
  how.tryHarder = true;
  how.tryRotate = true;
  how.tryDownscale = true;
  how.binarization = binarization;
  return how;
}

// Every row, without rotations or a downscaled pyramid.
constexpr ReaderAttempt harder(Binarization binarization = Binarization::localAverage) {
  ReaderAttempt how;
  how.tryHarder = true;
  how.binarization = binarization;
  return how;
}

void invert(Luminance& lum) {
  for (auto& v : lum.pixels) v = static_cast<std::uint8_t>(255 - v);
}

// The grey levels below which 1 % and above which 1 % of the pixels lie.
std::pair<int, int> spreadOf(const Luminance& lum) {
  std::array<std::size_t, 256> histogram{};
  for (auto v : lum.pixels) ++histogram[v];
  const std::size_t cut = lum.pixels.size() / 100;
  int low = 0;
  for (std::size_t seen = 0; low < 255 && (seen += histogram[low]) <= cut;) ++low;
  int high = 255;
  for (std::size_t seen = 0; high > 0 && (seen += histogram[high]) <= cut;) --high;
  return {low, high};
}

void stretch(Luminance& lum, int low, int high) {
  std::array<std::uint8_t, 256> map{};
  for (int v = 0; v < 256; ++v) {
    map[v] = static_cast<std::uint8_t>(std::clamp((v - low) * 255 / (high - low), 0, 255));
  }
  for (auto& v : lum.pixels) v = map[v];
}

// A 3 x 3 box filter done in place: grain finer than a module averages out
// while modules of three pixels or more keep their edges. Only two rows of
// the original are kept aside.
void smooth(Luminance& lum) {
  const int w = lum.width;
  const int h = lum.height;
  if (w < 3 || h < 3) return;
  std::vector<int> above(static_cast<std::size_t>(w));
  std::vector<int> current(static_cast<std::size_t>(w));
  std::vector<int> below(static_cast<std::size_t>(w));
  const auto rowSums = [&](int y, std::vector<int>& sums) {
    const std::uint8_t* row = lum.pixels.data() + static_cast<std::size_t>(y) * w;
    for (int x = 0; x < w; ++x) {
      sums[x] = row[std::max(x - 1, 0)] + row[x] + row[std::min(x + 1, w - 1)];
    }
  };
  rowSums(0, current);
  above = current;
  for (int y = 0; y < h; ++y) {
    rowSums(std::min(y + 1, h - 1), below);
    std::uint8_t* row = lum.pixels.data() + static_cast<std::size_t>(y) * w;
    for (int x = 0; x < w; ++x)
      row[x] = static_cast<std::uint8_t>((above[x] + current[x] + below[x]) / 9);
    std::swap(above, current);
    std::swap(current, below);
  }
}

// Contrast-limited equalisation in kEqualiseTiles x kEqualiseTiles regions,
// done in place: each region's levels are spread by its own clipped
// histogram, and each pixel blends the mappings of the four regions nearest
// to it, so a code half in glare and half in shade gets contrast on both
// sides without seams.
constexpr int kEqualiseTiles = 8;
constexpr int kEqualiseClip = 3;  // a level may hold at most 3 times its even share

void equalise(Luminance& lum) {
  const int w = lum.width;
  const int h = lum.height;
  if (w < kEqualiseTiles || h < kEqualiseTiles) return;
  const int tileW = (w + kEqualiseTiles - 1) / kEqualiseTiles;
  const int tileH = (h + kEqualiseTiles - 1) / kEqualiseTiles;
  std::vector<std::array<std::uint8_t, 256>> maps(kEqualiseTiles * kEqualiseTiles);
  for (int ty = 0; ty < kEqualiseTiles; ++ty) {
    for (int tx = 0; tx < kEqualiseTiles; ++tx) {
      std::array<qint64, 256> histogram{};
      qint64 count = 0;
      for (int y = ty * tileH; y < std::min(h, (ty + 1) * tileH); ++y) {
        const std::uint8_t* row = lum.pixels.data() + static_cast<std::size_t>(y) * w;
        for (int x = tx * tileW; x < std::min(w, (tx + 1) * tileW); ++x) ++histogram[row[x]];
        count += std::max(0, std::min(w, (tx + 1) * tileW) - tx * tileW);
      }
      count = std::max<qint64>(count, 1);
      const qint64 limit = std::max<qint64>(1, kEqualiseClip * count / 256);
      qint64 excess = 0;
      for (qint64& n : histogram) {
        if (n > limit) {
          excess += n - limit;
          n = limit;
        }
      }
      qint64 sum = 0;
      auto& map = maps[ty * kEqualiseTiles + tx];
      for (int v = 0; v < 256; ++v) {
        sum += histogram[v] + excess / 256;
        map[v] = static_cast<std::uint8_t>(std::clamp<qint64>(sum * 255 / count, 0, 255));
      }
    }
  }
  // The region a coordinate falls in, the next one, and how far towards it.
  const auto between = [](int at, int tile) {
    const double f = (at + 0.5) / tile - 0.5;
    const int first = std::clamp(static_cast<int>(std::floor(f)), 0, kEqualiseTiles - 1);
    return std::tuple{first, std::min(first + 1, kEqualiseTiles - 1),
                      std::clamp(f - first, 0.0, 1.0)};
  };
  std::vector<std::tuple<int, int, double>> columns(static_cast<std::size_t>(w));
  for (int x = 0; x < w; ++x) columns[x] = between(x, tileW);
  for (int y = 0; y < h; ++y) {
    const auto [y0, y1, ay] = between(y, tileH);
    std::uint8_t* row = lum.pixels.data() + static_cast<std::size_t>(y) * w;
    for (int x = 0; x < w; ++x) {
      const auto [x0, x1, ax] = columns[x];
      const int v = row[x];
      const double top =
          maps[y0 * kEqualiseTiles + x0][v] * (1 - ax) + maps[y0 * kEqualiseTiles + x1][v] * ax;
      const double bottom =
          maps[y1 * kEqualiseTiles + x0][v] * (1 - ax) + maps[y1 * kEqualiseTiles + x1][v] * ax;
      row[x] = static_cast<std::uint8_t>(top * (1 - ay) + bottom * ay + 0.5);
    }
  }
}

// A scale factor kept as a fraction: each side becomes side * numerator /
// denominator in whole pixels, rounded down.
struct Scale {
  int numerator = 1;
  int denominator = 1;
};

// The luminance scaled smoothly.
Luminance rescaled(const Luminance& lum, Scale scale) {
  const QImage grey(lum.pixels.data(), lum.width, lum.height, lum.width, QImage::Format_Grayscale8);
  // In 64 bits: a side near the limit of int times the numerator would wrap.
  const auto side = [&](int length) {
    return static_cast<int>(std::min<qint64>(qint64(length) * scale.numerator / scale.denominator,
                                             std::numeric_limits<int>::max()));
  };
  const QImage big = grey.scaled(side(lum.width), side(lum.height), Qt::IgnoreAspectRatio,
                                 Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_Grayscale8);
  Luminance out;
  out.width = big.width();
  out.height = big.height();
  out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);
  for (int y = 0; y < out.height; ++y) {
    std::copy_n(big.constScanLine(y), out.width,
                out.pixels.data() + static_cast<std::size_t>(y) * out.width);
  }
  return out;
}

// The luminance halved and turned by `degrees` about its centre, on white.
// The reader's finder-pattern scan runs along rows and columns; a code whose
// patterns are nicked, or which touches a dark edge, often reads at a slant
// where the damage no longer lines up with the scan.
struct Turned {
  Luminance luminance;
  QTransform back;  // from the turned copy's pixels to the luminance's
};

// Whether the turned copy stays within kTurnedMaxGrowth times the pixels of
// the scaled one. A square grows by (cos 30° + sin 30°)² = 1.87; a long thin
// image would grow without bound (39226 x 58 pixels: to 167 megapixels), and
// the step's working copies with it.
constexpr double kTurnedMaxGrowth = 2.5;

bool turnFits(int width, int height, Scale scale) {
  const double w = double(width) * scale.numerator / scale.denominator;
  const double h = double(height) * scale.numerator / scale.denominator;
  const double c = std::cos(kTurnDegrees * std::numbers::pi / 180);
  const double s = std::sin(kTurnDegrees * std::numbers::pi / 180);
  return (w * c + h * s) * (w * s + h * c) <= kTurnedMaxGrowth * w * h;
}

Turned turned(const Luminance& lum, Scale scale, double degrees) {
  const Luminance small = rescaled(lum, scale);
  const QImage grey(small.pixels.data(), small.width, small.height, small.width,
                    QImage::Format_Grayscale8);
  QTransform turn;
  turn.rotate(degrees);
  const QImage rotated =
      grey.convertToFormat(QImage::Format_RGB32).transformed(turn, Qt::SmoothTransformation);
  QImage onWhite(rotated.size(), QImage::Format_RGB32);
  onWhite.fill(Qt::white);
  {
    QPainter painter(&onWhite);
    painter.drawImage(0, 0, rotated);
  }
  const QImage out = onWhite.convertToFormat(QImage::Format_Grayscale8);
  Turned t;
  t.luminance.width = out.width();
  t.luminance.height = out.height();
  t.luminance.pixels.resize(static_cast<std::size_t>(out.width()) * out.height());
  for (int y = 0; y < out.height(); ++y) {
    std::copy_n(out.constScanLine(y), out.width(),
                t.luminance.pixels.data() + static_cast<std::size_t>(y) * out.width());
  }
  // Qt turns about the origin and then moves the result into view, so its
  // centre maps onto the source's centre.
  QTransform toSmall;
  toSmall.translate(small.width / 2.0, small.height / 2.0);
  toSmall.rotate(-degrees);
  toSmall.translate(-out.width() / 2.0, -out.height() / 2.0);
  t.back = toSmall * QTransform::fromScale(double(lum.width) / small.width,
                                           double(lum.height) / small.height);
  return t;
}

// The luminance scaled smoothly and divided by its own far blur: the ground
// comes out an even light grey however the light fell, and a module stands
// out by how much darker it is than its surroundings.
constexpr int kBackgroundDivisor = 24;  // the blur's scale: 1/24 of the side

Luminance flattened(const Luminance& lum, Scale scale) {
  Luminance out = rescaled(lum, scale);
  const QImage grey(out.pixels.data(), out.width, out.height, out.width, QImage::Format_Grayscale8);
  const QImage background =
      grey.scaled(std::max(2, out.width / kBackgroundDivisor),
                  std::max(2, out.height / kBackgroundDivisor), Qt::IgnoreAspectRatio,
                  Qt::SmoothTransformation)
          .scaled(out.width, out.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
          .convertToFormat(QImage::Format_Grayscale8);
  for (int y = 0; y < out.height; ++y) {
    const std::uint8_t* ground = background.constScanLine(y);
    std::uint8_t* row = out.pixels.data() + static_cast<std::size_t>(y) * out.width;
    for (int x = 0; x < out.width; ++x) {
      row[x] = static_cast<std::uint8_t>(std::min(255, row[x] * 200 / std::max<int>(ground[x], 8)));
    }
  }
  return out;
}

// What a step does to the grey levels before the reader runs. Changes made in
// place stay for the steps after, except the inversion, which is undone.
enum class Transform {
  none,       // the buffer as it is
  inverted,   // negated in place for this step only
  rescaled,   // a smoothly scaled copy, by the step's scale
  stretched,  // levels spread over the full range in place, when they are faint
  smoothed,   // a 3 x 3 box filter in place
  turned,     // a smoothly scaled copy by the step's scale, turned by 30 degrees
  equalised,  // a copy equalised by regions (contrast-limited)
  flattened,  // a scaled copy divided by its far blur
  aligned,    // untouched; the step samples the modules itself
};

struct Step {
  RescueStep step;  // reported when this row reads the code
  Transform transform;
  ReaderAttempt how;
  Scale scale = {};
  int maxSide = std::numeric_limits<int>::max();  // larger images skip the row
};

constexpr Binarization kGlobal = Binarization::globalHistogram;

constexpr ReaderAttempt pureAttempt() {
  ReaderAttempt how;
  how.pure = true;
  return how;
}
constexpr ReaderAttempt kPure = pureAttempt();

// Cheapest first; the first row that reads a symbol ends the rescue.
constexpr std::array kSteps = {
    // One threshold for the whole image costs a fraction of the local one on
    // a large photo, and reads blurred codes the local one breaks up.
    Step{RescueStep::globalHistogram, Transform::none, thorough(kGlobal)},
    // The local threshold again, now searching every row, turned and shrunk.
    Step{RescueStep::tryHarder, Transform::none, thorough()},
    // A light code on a dark ground.
    Step{RescueStep::inverted, Transform::inverted, thorough()},
    // Half as large again suits blurred and noisy modules of two or three
    // pixels.
    Step{RescueStep::upscaled, Transform::rescaled, harder(), {3, 2}, kUpscaleMaxSide},
    // Twice as large with one global threshold suits noisier ones.
    Step{RescueStep::upscaled, Transform::rescaled, harder(kGlobal), {2, 1}, kUpscaleMaxSide},
    // Shrinking to about two thirds averages grain finer than a module away.
    Step{RescueStep::downscaled, Transform::rescaled, harder(), {67, 100}},
    // Glare and shade over part of a code: contrast spread region by region.
    Step{RescueStep::equalised, Transform::equalised, harder(kGlobal)},
    // A large code printed small and photographed: the lens and the sheet's
    // bend move its middle off the single map the reader lays through the
    // finder patterns, so the grid is laid through every alignment pattern.
    // Costs one quick scan on an image without such a code.
    Step{RescueStep::alignedGrid, Transform::aligned, {}},
    // A faint code the local binarizer takes for a flat area.
    Step{RescueStep::stretched, Transform::stretched, thorough()},
    // Grain that survived everything else, averaged out over 3 x 3 pixels.
    Step{RescueStep::smoothed, Transform::smoothed, harder()},
    // Light that falls off across the picture: the halved image, as the
    // steps before left it, divided by its own far blur, so the ground is
    // even and only the modules stand out.
    Step{RescueStep::flattened, Transform::flattened, harder(), {1, 2}},
    // Damaged finder patterns, or a code touching a dark edge, read at a
    // slant (on the hard-photo set: 4 more codes, among glare and test
    // images built to be hard, none elsewhere).
    Step{RescueStep::turned, Transform::turned, harder(), {1, 2}},
    // The image as one code: its outline from the dark pixels' extent.
    Step{RescueStep::pure, Transform::none, kPure},
};

// Reads a scaled copy of the luminance, its codes moved into the
// luminance's pixels.
std::optional<QrDecodeResult> readScaledCopy(const Luminance& copy, const Luminance& lum,
                                             const ReaderAttempt& how, const ReadBudget& budget) {
  auto r = readSettled(viewOf(copy), how, budget);
  if (!r) return r;
  return r->withCodes(
      scaledCodes(r->codes(), double(lum.width) / copy.width, double(lum.height) / copy.height));
}

std::optional<QrDecodeResult> runStep(const Step& step, Luminance& lum, const ReadBudget& budget,
                                      CodeFormats formats) {
  if (std::max(lum.width, lum.height) > step.maxSide) return std::nullopt;
  Step s = step;
  s.how.formats = formats;
  switch (s.transform) {
    case Transform::none:
      break;
    case Transform::inverted: {
      invert(lum);
      auto r = readSettled(viewOf(lum), s.how, budget);
      invert(lum);
      return r;
    }
    case Transform::rescaled:
      return readScaledCopy(rescaled(lum, s.scale), lum, s.how, budget);
    case Transform::turned: {
      if (!turnFits(lum.width, lum.height, s.scale)) return std::nullopt;
      const Turned copy = turned(lum, s.scale, kTurnDegrees);
      auto r = readSettled(viewOf(copy.luminance), s.how, budget);
      if (!r) return r;
      QList<ReadCode> codes = r->codes();
      for (ReadCode& code : codes) {
        for (QPointF& p : code.corners) p = copy.back.map(p);
      }
      return r->withCodes(std::move(codes));
    }
    case Transform::stretched: {
      const auto [low, high] = spreadOf(lum);
      if (high - low >= kFaintSpread || high <= low) return std::nullopt;
      stretch(lum, low, high);
      break;
    }
    case Transform::smoothed:
      smooth(lum);
      break;
    case Transform::equalised: {
      Luminance copy = lum;
      equalise(copy);
      return readSettled(viewOf(copy), s.how, budget);
    }
    case Transform::flattened:
      return readScaledCopy(flattened(lum, s.scale), lum, s.how, budget);
    case Transform::aligned:
      // The grid is a QR code's own; other formats have no alignment patterns.
      if (!formats.contains(CodeFormat::qr)) return std::nullopt;
      return readAlignedGrid(lum, budget);
  }
  return readSettled(viewOf(lum), s.how, budget);
}

}  // namespace

std::string_view rescueStepName(RescueStep step) {
  switch (step) {
    case RescueStep::tryHarder:
      return "try harder";
    case RescueStep::globalHistogram:
      return "global histogram";
    case RescueStep::inverted:
      return "inverted";
    case RescueStep::upscaled:
      return "upscaled";
    case RescueStep::smoothed:
      return "smoothed";
    case RescueStep::downscaled:
      return "downscaled";
    case RescueStep::stretched:
      return "stretched";
    case RescueStep::turned:
      return "turned";
    case RescueStep::pure:
      return "pure";
    case RescueStep::equalised:
      return "equalised";
    case RescueStep::flattened:
      return "flattened";
    case RescueStep::alignedGrid:
      return "aligned grid";
  }
  return "unknown";
}

qint64 rescueCost(int width, int height) {
  const qint64 pixels = qint64(width) * height;
  const bool upscaled = std::max(width, height) <= kUpscaleMaxSide;
  return pixels * (upscaled ? kUpscaledBytesPerPixel : kRescueBytesPerPixel);
}

RescueRead rescueQr(Luminance& lum, const ReadBudget& budget, CodeFormats formats) {
  if (lum.pixels.empty()) return {};
  for (const Step& s : kSteps) {
    if (budget.spent()) return {QrDecodeResult::tooLong(), std::nullopt};
    if (auto r = runStep(s, lum, budget, formats)) return {std::move(*r), s.step};
  }
  return {};
}

}  // namespace pelmaro
