#pragma once

#include <QPolygonF>
#include <QRect>
#include <QRectF>
#include <vector>

#include "logic/decode/qr_reader.h"

namespace pelmaro {

// The most finder patterns (the nested squares in three corners of a QR
// code) one reader call is given. The reader pairs up every three patterns
// of like size, so its cost grows with about the cube of their number: a
// printed sheet of 60 codes shows 180, while 400 keep one call under about a
// second. Counted among those a diagonal confirms too, so that the grain of a
// large photo does not count.
inline constexpr int kMaxFinderPatterns = 400;

// Where a view seems to hold finder patterns, found cheaply along every third
// row with a local threshold: each crossing of a pattern's centre square in
// the proportions 1 : 1 : 3 : 1 : 1 that the column through it confirms,
// weighted so that a pattern counts about once however many rows cross it.
class FinderPatternCount {
 public:
  explicit FinderPatternCount(const LuminanceView& view);

  struct Counted {
    // Codes already read, as their four corners: a turned code's upright
    // bounds would also take in its neighbours' patterns.
    std::vector<QPolygonF> besides;
    int minWidth = 0;  // patterns narrower than this are left out
    // Only patterns that a diagonal through the centre confirms too: far
    // fewer look-alikes in grain, a few real patterns in a blurred photo.
    bool diagonalsToo = false;
  };

  // About how many patterns have their centre inside `area`, in the view's
  // pixels.
  int within(const QRect& area, const Counted& which) const;
  int within(const QRect& area) const { return within(area, Counted{}); }

 private:
  struct Crossing {
    int x = 0;
    int y = 0;
    int width = 0;  // of the whole pattern along the row
    float share = 0;
    bool diagonal = false;  // a diagonal confirms it too
  };
  std::vector<Crossing> crossings_;
};

}  // namespace pelmaro
