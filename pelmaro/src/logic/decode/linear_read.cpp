#include "logic/decode/linear_read.h"

#include <QLineF>
#include <QRect>
#include <QRectF>
#include <algorithm>
#include <cstring>
#include <optional>

namespace pelmaro {
namespace {

// What to paint over for a code read along a few lines: its quiet zones
// reach a tenth of its length beyond its ends, and its bars above and below
// the lines read by a third of its length, which covers most codes' bars
// whole without reaching the next row of a sheet. A code whose bars are
// taller is read again beyond that, and painted over once more (see
// strayStrip). One found turned stands on end.
QRect coveredBy(const ReaderResult& code, const LuminanceView& view) {
  const QRectF bounds = boundsOf(code.corners);
  const qreal length = std::max(bounds.width(), bounds.height());
  const bool upright = bounds.width() >= bounds.height();
  const qreal along = length / 10;
  const qreal across = length / 3;
  const QRectF painted = bounds.adjusted(upright ? -along : -across, upright ? -across : -along,
                                         upright ? along : across, upright ? across : along);
  return painted.toAlignedRect().intersected(QRect(0, 0, view.width, view.height));
}

void paintWhite(std::vector<std::uint8_t>& pixels, int width, const QRect& area) {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    std::memset(pixels.data() + static_cast<std::size_t>(y) * width + area.left(), 255,
                static_cast<std::size_t>(area.width()));
  }
}

// A code read again further along its bars: the same data, lying across
// the same stretch, less than its length away.
bool strayStrip(const ReaderResult& earlier, const ReaderResult& code) {
  if (earlier.format != code.format || earlier.bytes != code.bytes) return false;
  const QRectF a = boundsOf(earlier.corners);
  const QRectF b = boundsOf(code.corners);
  const qreal length = std::max({a.width(), a.height(), 1.0});
  return QLineF(a.center(), b.center()).length() < length;
}

}  // namespace

std::vector<ReaderResult> readLinearCodes(const LuminanceView& view, const ReaderAttempt& how,
                                          const ReadBudget& budget) {
  std::vector<ReaderResult> found;
  // Made at the first code found: the view itself is never written.
  std::vector<std::uint8_t> copy;
  LuminanceView current = view;
  // Every line of the view, not only its middle half: the codes of a sheet
  // or a label lie anywhere on it, and one line code at a time is read.
  ReaderAttempt everyLine = how;
  everyLine.tryHarder = true;
  // All the formats in one call: a code that is both an EAN-13 and a UPC-A
  // is then read once, as the reader names it.
  for (int n = 0; n < kMaxLinearCodes && !budget.spent(); ++n) {
    std::optional<ReaderResult> code = readFirstLinear(current, everyLine, how.formats.linear());
    if (!code) break;
    const bool again = std::any_of(found.begin(), found.end(), [&](const ReaderResult& earlier) {
      return strayStrip(earlier, *code);
    });
    if (copy.empty()) {
      copy.resize(static_cast<std::size_t>(view.width) * view.height);
      for (int y = 0; y < view.height; ++y) {
        std::memcpy(copy.data() + static_cast<std::size_t>(y) * view.width,
                    view.data + static_cast<std::ptrdiff_t>(y) * view.stride,
                    static_cast<std::size_t>(view.width));
      }
      current = {copy.data(), view.width, view.height, view.width};
    }
    paintWhite(copy, view.width, coveredBy(*code, view));
    if (!again) found.push_back(std::move(*code));
  }
  return found;
}

}  // namespace pelmaro
