#pragma once

#include <vector>

#include "logic/decode/qr_reader.h"
#include "logic/decode/read_budget.h"

namespace pelmaro {

// The side of the square windows a large view is also read in. The reader
// pairs finder patterns in threes and keeps only its best few hundred
// candidate sets; on a sheet of dozens of codes in a regular grid, sets made
// of patterns of neighbouring codes crowd out the real ones and it reads one
// code or none. A window this size holds a few codes at most, and codes up
// to half its side always lie whole in one window.
inline constexpr int kTileSide = 512;

// The side of the windows a view is read in for Data Matrix and Aztec codes
// (see readCentredInWindows), when those formats are asked for.
inline constexpr int kCentredTileSide = 256;

// Views whose longer side is below this are read whole only: their codes
// are few or large enough for the reader to pair their patterns itself.
inline constexpr int kTiledMinSide = 1600;

// Nor are views above 24 megapixels, the size of a common camera's photo,
// windowed: the windows' cost grows with the pixels, and a sheet is not
// photographed larger.
inline constexpr qint64 kTiledMaxPixels = 24LL * 1000 * 1000;

// What one search of a view found: every symbol, and whether part of the
// view was left unread, for holding more finder patterns than a reader call
// is given or because the image's budget was spent.
struct ViewRead {
  std::vector<ReaderResult> symbols;
  bool boundHit = false;
};

// Reads the whole view and, when the attempt asks for it and the view is
// large, every window of kTileSide
// pixels at half that step, each window in place without a copy. A symbol
// found in a window comes back in the pixels of the view; one found both
// whole and in windows, or in several windows, comes back as often, for the
// caller's arrangement to merge. A view or window with more finder patterns
// than kMaxFinderPatterns is skipped, and the windows left when the budget
// is spent are too; either is reported.
ViewRead readEverySymbol(const LuminanceView& view, const ReaderAttempt& how,
                         const ReadBudget& budget);

}  // namespace pelmaro
