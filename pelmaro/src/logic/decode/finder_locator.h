#pragma once

#include <QPointF>
#include <optional>
#include <utility>
#include <vector>

#include "logic/decode/qr_reader.h"

namespace pelmaro {

// A finder pattern as found in the image: its centre in the image's
// continuous coordinates (pixel (i, j) covers [i, i + 1) x [j, j + 1)), its
// module size in pixels and how many scan lines confirmed it.
struct LocatedFinder {
  QPointF centre;
  double moduleSize = 0;
  int hits = 0;
};

// Three finder patterns that seem to belong to one code, named by the corner
// each marks when the code stands upright, and the code's side in modules as
// their distance and module size suggest.
struct FinderTriple {
  LocatedFinder topLeft;
  LocatedFinder topRight;
  LocatedFinder bottomLeft;
  double dimension = 0;
};

// Every finder pattern whose modules are at least `minModule` pixels wide:
// rows crossing a pattern's centre in the proportions 1 : 1 : 3 : 1 : 1,
// confirmed along the column, the crossings of one pattern
// merged. Thresholded against the mean of the surroundings, so uneven light
// does not matter.
std::vector<LocatedFinder> locateFinders(const LuminanceView& view, double minModule);

// The three patterns as one code's corners, named, with a score that puts
// well confirmed patterns at the corners of a square first; nothing when
// they stand otherwise or span fewer than `minDimension` modules.
std::optional<std::pair<FinderTriple, double>> tripleOf(const LocatedFinder& a,
                                                        const LocatedFinder& b,
                                                        const LocatedFinder& c, int minDimension);

// Triples of like-sized patterns standing at the corners of a square (in
// perspective) at least `minDimension` modules wide, best first, at most
// `most` of them.
std::vector<FinderTriple> largeTriples(const std::vector<LocatedFinder>& finders, int minDimension,
                                       int most);

}  // namespace pelmaro
