#include "logic/decode/tiled_read.h"

#include <QRectF>
#include <algorithm>

#include "logic/decode/finder_count.h"
#include "logic/decode/linear_read.h"

namespace pelmaro {
namespace {

// A code needs three finder patterns, and the count may miss one.
constexpr int kFinderPatternsWorthAWindow = 2;

// Only patterns of three pixels a module or more count towards a window: in
// a grainy photo of many megapixels, smaller look-alikes are mostly grain,
// and each would cost a window's read (on the hard-photo set this reads 3
// codes in 651 fewer, and a grainy 12-megapixel photo in a third of the time).
constexpr int kWindowPatternWidth = 7 * 3;

LuminanceView window(const LuminanceView& view, const QRect& area) {
  return {view.data + static_cast<std::ptrdiff_t>(area.y()) * view.stride + area.x(), area.width(),
          area.height(), view.stride};
}

// The starts of windows of `side` at half that step covering `length`; the
// last one ends at the edge.
std::vector<int> starts(int length, int side) {
  if (length <= side) return {0};
  std::vector<int> out;
  for (int at = 0; at + side < length; at += side / 2) out.push_back(at);
  out.push_back(length - side);
  return out;
}

// zxing-cpp 1.4 looks for a Data Matrix or an Aztec code only from the
// middle of what it reads outwards, so on a sheet of codes it finds one at
// most, and in a window only one near the window's middle. Small windows at
// half their step put each such code near the middle of one. They have no
// finder patterns to count, so every window is read, once the user asked
// for these formats.
void readCentredInWindows(const LuminanceView& view, const ReaderAttempt& how,
                          const ReadBudget& budget, ViewRead& read) {
  ReaderAttempt centred = how;
  centred.formats = CodeFormats();
  for (CodeFormat format : {CodeFormat::dataMatrix, CodeFormat::aztec}) {
    if (how.formats.contains(format)) centred.formats = centred.formats.with(format);
  }
  if (centred.formats.isEmpty() || std::max(view.width, view.height) <= kCentredTileSide ||
      qint64(view.width) * view.height > kTiledMaxPixels) {
    return;
  }
  for (int y : starts(view.height, kCentredTileSide)) {
    for (int x : starts(view.width, kCentredTileSide)) {
      if (budget.spent()) {
        read.boundHit = true;
        return;
      }
      const QRect area(x, y, std::min(kCentredTileSide, view.width - x),
                       std::min(kCentredTileSide, view.height - y));
      for (ReaderResult& symbol : readAllQr(window(view, area), centred)) {
        for (QPointF& corner : symbol.corners) corner += area.topLeft();
        read.symbols.push_back(std::move(symbol));
      }
    }
  }
}

}  // namespace

ViewRead readEverySymbol(const LuminanceView& view, const ReaderAttempt& how,
                         const ReadBudget& budget) {
  ViewRead read;
  const FinderPatternCount patterns(view);
  // One reader call on an area of the view, unless it holds too many finder
  // patterns for one.
  const auto readArea = [&](const QRect& area) {
    if (patterns.within(area, {{}, 0, true}) > kMaxFinderPatterns || budget.spent()) {
      read.boundHit = true;
      return;
    }
    for (ReaderResult& symbol : readAllQr(window(view, area), how)) {
      for (QPointF& corner : symbol.corners) corner += area.topLeft();
      read.symbols.push_back(std::move(symbol));
    }
  };
  if (!how.formats.matrix().isEmpty()) readArea(QRect(0, 0, view.width, view.height));
  // Line codes have no finder patterns to bound them by, and are read whole.
  if (!how.formats.linear().isEmpty()) {
    for (ReaderResult& code : readLinearCodes(view, how, budget)) {
      read.symbols.push_back(std::move(code));
    }
  }
  if (how.inWindows) readCentredInWindows(view, how, budget, read);
  if (!how.inWindows || std::max(view.width, view.height) < kTiledMinSide ||
      qint64(view.width) * view.height > kTiledMaxPixels) {
    return read;
  }
  // Only windows holding finder patterns that no code read so far explains
  // are worth a call.
  std::vector<QPolygonF> explained;
  for (const ReaderResult& symbol : read.symbols) {
    explained.emplace_back(QList<QPointF>(symbol.corners.begin(), symbol.corners.end()));
  }
  for (int y : starts(view.height, kTileSide)) {
    for (int x : starts(view.width, kTileSide)) {
      const QRect area(x, y, std::min(kTileSide, view.width - x),
                       std::min(kTileSide, view.height - y));
      if (patterns.within(area, {explained, kWindowPatternWidth, false}) >=
          kFinderPatternsWorthAWindow) {
        readArea(area);
      }
    }
  }
  return read;
}

}  // namespace pelmaro
