#pragma once

#include <vector>

#include "logic/decode/finder_locator.h"
#include "logic/decode/qr_reader.h"

namespace pelmaro {

// Triples made of two finder patterns that were found and a third looked
// for where those two place it: a patch of glare can wash out one pattern's
// centre, and some codes replace the centres with a logo or a shape, so the
// scan for 1 : 1 : 3 : 1 : 1 misses it. The third is taken where the image
// best matches a pattern's dark and light rings, whatever its centre holds.
// Only pairs of the `pairsOf` best-confirmed patterns are tried; the best
// `most` triples come back, best first. A triple all three of whose patterns
// were found is left out: largeTriples gives those.
std::vector<FinderTriple> completedTriples(const LuminanceView& view,
                                           const std::vector<LocatedFinder>& finders,
                                           int minDimension, int pairsOf, int most);

}  // namespace pelmaro
