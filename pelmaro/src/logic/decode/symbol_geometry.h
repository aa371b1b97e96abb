#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace pelmaro::qr_symbol {

inline constexpr int kMaxVersion = 40;

// Versions from 7 on carry their number in two blocks of 18 modules each.
inline constexpr int kMinVersionWithInformation = 7;

constexpr int dimensionOf(int version) { return 17 + 4 * version; }

// The row (and column) indices on which alignment patterns are centred, in
// increasing order, the first and last beside the finder patterns included;
// empty for version 1, which has none.
std::vector<int> alignmentLines(int version);

// The 18 bits of a version's information blocks, the version in the top six.
int versionInformation(int version);

// The version whose information lies closest to `bits`, with how many bits
// differ from it.
std::pair<int, int> nearestVersion(int bits);

// Where bit `index` (0 the lowest) of the version information lies in the
// block beside the top-right finder pattern, as {column, row}; the block
// beside the bottom-left one is its mirror across the diagonal.
std::pair<int, int> versionBitModule(int dimension, int index);

// The modules whose colour the symbol's layout fixes, whatever its data:
// finder patterns with their separators, timing lines, alignment patterns,
// the lone dark module and the version information. Row by row, one entry a
// module: 1 dark, 0 light, -1 free for data or the format information.
std::vector<std::int8_t> fixedModules(int version);

}  // namespace pelmaro::qr_symbol
