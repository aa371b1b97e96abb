#pragma once

#include <QImage>
#include <QSize>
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

// The luminance shrunk to at most `maxPixels` pixels, keeping its aspect:
// each new pixel is the mean of the area of the old ones it covers. Returns a
// copy of the same size when it already fits.
Luminance shrunkToFit(const Luminance& luminance, qint64 maxPixels);

// The size shrunkToFit gives an image of `size`.
QSize fittedSize(QSize size, qint64 maxPixels);

}  // namespace pelmaro
