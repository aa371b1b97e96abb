#pragma once

#include <optional>

#include "logic/decode/finder_locator.h"
#include "logic/decode/piecewise_grid.h"
#include "logic/decode/qr_reader.h"

namespace pelmaro {

// The module grid of a code of `version` whose finder patterns are `finders`,
// through the centres of its alignment patterns as found in the image. Each
// pattern is looked for around where the patterns already found, and the
// finder patterns, place it, the best supported first, so that the grid
// follows a bent code pattern by pattern and errors do not add up across it.
// Patterns not found are placed by their found neighbours. Nothing for
// version 1, which has no alignment pattern, or a degenerate grid.
std::optional<PiecewiseGrid> fitAlignmentGrid(const LuminanceView& view,
                                              const FinderTriple& finders, int version);

}  // namespace pelmaro
