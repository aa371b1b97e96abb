#include "logic/decode/symbol_geometry.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace pelmaro::qr_symbol {
namespace {

// The generator of the BCH (18, 6) code that protects the version number.
constexpr int kVersionGenerator = 0x1F25;

}  // namespace

std::vector<int> alignmentLines(int version) {
  if (version < 2 || version > kMaxVersion) return {};
  // The patterns sit evenly spaced from the last line inwards, each gap an
  // even number of modules; whatever is left over goes into the first gap,
  // next to the top-left finder pattern. Version 32 alone breaks the rule.
  const int count = version / 7 + 2;
  const int step = version == 32 ? 26 : (version * 4 + count * 2 + 1) / (count * 2 - 2) * 2;
  const int last = dimensionOf(version) - 7;
  std::vector<int> lines(static_cast<std::size_t>(count));
  lines[0] = 6;
  for (int i = count - 1, at = last; i > 0; --i, at -= step)
    lines[static_cast<std::size_t>(i)] = at;
  return lines;
}

int versionInformation(int version) {
  int remainder = version;
  for (int i = 0; i < 12; ++i)
    remainder = (remainder << 1) ^ ((remainder >> 11) * kVersionGenerator);
  return version << 12 | remainder;
}

std::pair<int, int> nearestVersion(int bits) {
  std::pair<int, int> best{0, 19};
  for (int v = kMinVersionWithInformation; v <= kMaxVersion; ++v) {
    const int distance = std::popcount(static_cast<unsigned>(bits ^ versionInformation(v)));
    if (distance < best.second) best = {v, distance};
  }
  return best;
}

std::pair<int, int> versionBitModule(int dimension, int index) {
  return {dimension - 11 + index % 3, index / 3};
}

std::vector<std::int8_t> fixedModules(int version) {
  const int n = dimensionOf(version);
  std::vector<std::int8_t> m(static_cast<std::size_t>(n) * n, -1);
  const auto set = [&](int x, int y, bool dark) {
    if (x >= 0 && y >= 0 && x < n && y < n) m[static_cast<std::size_t>(y) * n + x] = dark ? 1 : 0;
  };
  // Finder patterns with the light band around them.
  for (const auto& [cx, cy] : {std::pair{3, 3}, std::pair{n - 4, 3}, std::pair{3, n - 4}}) {
    for (int dy = -4; dy <= 4; ++dy) {
      for (int dx = -4; dx <= 4; ++dx) {
        const int ring = std::max(std::abs(dx), std::abs(dy));
        set(cx + dx, cy + dy, ring != 2 && ring != 4);
      }
    }
  }
  for (int i = 8; i < n - 8; ++i) {
    set(i, 6, i % 2 == 0);
    set(6, i, i % 2 == 0);
  }
  const std::vector<int> lines = alignmentLines(version);
  for (int cy : lines) {
    for (int cx : lines) {
      const bool besideFinder = (cx == 6 && cy == 6) || (cx == 6 && cy == lines.back()) ||
                                (cx == lines.back() && cy == 6);
      if (besideFinder) continue;
      for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx)
          set(cx + dx, cy + dy, std::max(std::abs(dx), std::abs(dy)) != 1);
      }
    }
  }
  set(8, n - 8, true);
  if (version >= kMinVersionWithInformation) {
    const int bits = versionInformation(version);
    for (int i = 0; i < 18; ++i) {
      const auto [x, y] = versionBitModule(n, i);
      const bool dark = (bits >> i & 1) != 0;
      set(x, y, dark);
      set(y, x, dark);
    }
  }
  return m;
}

}  // namespace pelmaro::qr_symbol
