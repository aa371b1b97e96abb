#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

namespace pelmaro {

// An image's luminance, one byte per pixel, row after row without gaps. Each
// value is (R + 2G + B) / 4 of the pixel's colour; alpha plays no part, so a
// fully transparent black pixel reads as black.
struct Luminance {
  std::vector<std::uint8_t> pixels;
  int width = 0;
  int height = 0;
};

Luminance luminanceOf(const QImage& image);

}  // namespace pelmaro
