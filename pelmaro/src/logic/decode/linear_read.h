#pragma once

#include <vector>

#include "logic/decode/qr_reader.h"
#include "logic/decode/read_budget.h"

namespace pelmaro {

// The most one-dimensional codes read in one view: a sheet of shelf or
// parcel labels holds a few dozen at most.
inline constexpr int kMaxLinearCodes = 64;

// Every one-dimensional code of the attempt's formats in the view, read
// one at a time (see readFirstLinear): each code found is painted over in a
// copy of the view, made once the first is found, and the copy read again,
// until nothing more turns up, kMaxLinearCodes reads were made or the
// budget is spent. A code read again along its bars beyond what was painted
// is painted over again and counted once. Nothing is copied for a view
// without such codes.
std::vector<ReaderResult> readLinearCodes(const LuminanceView& view, const ReaderAttempt& how,
                                          const ReadBudget& budget);

}  // namespace pelmaro
