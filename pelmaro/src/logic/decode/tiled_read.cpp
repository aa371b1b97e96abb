#include "logic/decode/tiled_read.h"

#include <QRectF>
#include <algorithm>

#include "logic/decode/finder_count.h"

namespace pelmaro {
namespace {

// A code needs three finder patterns, and the count may miss one.
constexpr int kFinderPatternsWorthAWindow = 2;

// Only patterns of three pixels a module or more count towards a window: in
// a grainy photo of many megapixels, smaller look-alikes are mostly grain,
// and each would cost a window's read (on the hard-photo set this reads 3
// codes in 651 fewer, and a grainy 12-megapixel photo in a third of the time).
constexpr int kWindowPatternWidth = 7 * 3;

QRectF boundsOf(const Corners& corners) {
  QRectF r(corners[0], corners[0]);
  for (const QPointF& p : corners) r |= QRectF(p, p);
  return r;
}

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
  readArea(QRect(0, 0, view.width, view.height));
  if (!how.inWindows || std::max(view.width, view.height) < kTiledMinSide ||
      qint64(view.width) * view.height > kTiledMaxPixels) {
    return read;
  }
  // Only windows holding finder patterns that no code read so far explains
  // are worth a call.
  std::vector<QRectF> explained;
  for (const ReaderResult& symbol : read.symbols) explained.push_back(boundsOf(symbol.corners));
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
