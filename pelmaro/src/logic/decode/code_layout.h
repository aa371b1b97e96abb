#pragma once

#include <QList>

#include "logic/models/qr_decode_result.h"

namespace pelmaro {

// The codes of one image as they are listed: each symbol once (the same text
// whose centre lies within another's outline is the same symbol, found twice),
// every complete structured-append sequence joined in its own order into one
// code that spans the rectangle around its parts, then top to bottom and left
// to right. Codes whose tops differ by less than half the height of the first
// of them count as one row, so a row whose codes are a little askew still
// reads left to right. A code lying wholly inside another's outline comes
// just before it.
QList<ReadCode> arrangedCodes(QList<ReadCode> codes);

// The codes moved from the pixels of a scaled copy into those of the image:
// each coordinate multiplied by the ratio of the sides.
QList<ReadCode> scaledCodes(QList<ReadCode> codes, double xScale, double yScale);

}  // namespace pelmaro
