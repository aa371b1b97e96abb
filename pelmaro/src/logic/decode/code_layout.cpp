#include "logic/decode/code_layout.h"

#include <QRectF>
#include <algorithm>
#include <map>
#include <utility>

namespace pelmaro {
namespace {

Corners cornersOf(const QRectF& r) {
  return {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
}

bool sameSymbol(const ReadCode& a, const ReadCode& b) {
  if (a.text != b.text) return false;
  // The reader's corners are whole pixels, so a pixel of slack keeps a
  // centre that a rounding moved onto the edge inside.
  return boundsOf(a.corners).adjusted(-1, -1, 1, 1).contains(centreOf(b.corners)) ||
         boundsOf(b.corners).adjusted(-1, -1, 1, 1).contains(centreOf(a.corners));
}

QList<ReadCode> withoutRepeats(const QList<ReadCode>& codes) {
  QList<ReadCode> kept;
  kept.reserve(codes.size());
  for (const ReadCode& code : codes) {
    const bool seen = std::any_of(kept.cbegin(), kept.cend(),
                                  [&](const ReadCode& k) { return sameSymbol(k, code); });
    if (!seen) kept.append(code);
  }
  return kept;
}

// Joins each sequence whose every part is here; a sequence with a part
// missing stays as the parts that were read.
QList<ReadCode> withSequencesJoined(const QList<ReadCode>& codes) {
  std::map<std::pair<QString, int>, std::map<int, qsizetype>> sequences;  // id, size -> index -> at
  for (qsizetype at = 0; at < codes.size(); ++at) {
    const SequencePart& part = codes[at].sequence;
    if (part.isPart()) sequences[{part.id, part.size}].try_emplace(part.index, at);
  }
  QList<ReadCode> out;
  out.reserve(codes.size());
  for (qsizetype at = 0; at < codes.size(); ++at) {
    const SequencePart& part = codes[at].sequence;
    if (!part.isPart()) {
      out.append(codes[at]);
      continue;
    }
    const auto& parts = sequences[{part.id, part.size}];
    // A second copy of a part (two prints of one sheet) stays a code of its
    // own, as does every part of a sequence with one missing.
    if (static_cast<int>(parts.size()) != part.size || parts.at(part.index) != at) {
      out.append(codes[at]);
      continue;
    }
    // The sequence is written once, where the first of its parts was listed.
    const auto earlier = [at](const auto& p) { return p.second < at; };
    if (std::any_of(parts.begin(), parts.end(), earlier)) continue;
    ReadCode joined;
    QRectF span;
    for (const auto& [index, partAt] : parts) {
      joined.text += codes[partAt].text;
      span = span.isNull() ? boundsOf(codes[partAt].corners)
                           : span.united(boundsOf(codes[partAt].corners));
    }
    joined.corners = cornersOf(span);
    out.append(std::move(joined));
  }
  return out;
}

void sortIntoRows(QList<ReadCode>& codes) {
  const auto top = [](const ReadCode& c) { return boundsOf(c.corners).top(); };
  const auto left = [](const ReadCode& c) { return boundsOf(c.corners).left(); };
  std::stable_sort(codes.begin(), codes.end(),
                   [&](const ReadCode& a, const ReadCode& b) { return top(a) < top(b); });
  for (auto rowStart = codes.begin(); rowStart != codes.end();) {
    const double rowTop = top(*rowStart);
    const double tolerance = boundsOf(rowStart->corners).height() / 2;
    const auto rowEnd = std::find_if(
        rowStart, codes.end(), [&](const ReadCode& c) { return top(c) - rowTop >= tolerance; });
    // The first code always stays in its own row, even one with no height.
    const auto end = rowEnd == rowStart ? std::next(rowStart) : rowEnd;
    std::stable_sort(rowStart, end,
                     [&](const ReadCode& a, const ReadCode& b) { return left(a) < left(b); });
    rowStart = end;
  }
}

// A code printed inside another one (a logo that is itself a code) moves
// just before the code around it: it is what a picture of the two is of, and
// the one a single read has always given.
void nestedFirst(QList<ReadCode>& codes) {
  for (qsizetype at = 1; at < codes.size(); ++at) {
    const QRectF inner = boundsOf(codes[at].corners);
    for (qsizetype outer = 0; outer < at; ++outer) {
      const QRectF around = boundsOf(codes[outer].corners);
      if (around.contains(inner) && around != inner) {
        codes.move(at, outer);
        break;
      }
    }
  }
}

}  // namespace

QList<ReadCode> arrangedCodes(QList<ReadCode> codes) {
  QList<ReadCode> arranged = withSequencesJoined(withoutRepeats(codes));
  sortIntoRows(arranged);
  nestedFirst(arranged);
  return arranged;
}

QList<ReadCode> scaledCodes(QList<ReadCode> codes, double xScale, double yScale) {
  for (ReadCode& code : codes) {
    for (QPointF& p : code.corners) p = QPointF(p.x() * xScale, p.y() * yScale);
  }
  return codes;
}

}  // namespace pelmaro
