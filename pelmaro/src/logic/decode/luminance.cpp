#include "luminance.h"

#include <stdexcept>

namespace pelmaro {
namespace {

void fromArgb32(const QImage& image, Luminance& out) {
  for (int y = 0; y < out.height; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    std::uint8_t* dst = out.pixels.data() + static_cast<std::size_t>(y) * out.width;
    for (int x = 0; x < out.width; ++x) {
      const QRgb p = row[x];
      dst[x] = static_cast<std::uint8_t>((qRed(p) + 2 * qGreen(p) + qBlue(p)) / 4);
    }
  }
}

void fromGrayscale8(const QImage& image, Luminance& out) {
  // A grey value g gives (g + 2g + g) / 4 = g: the rows are copied as they are.
  for (int y = 0; y < out.height; ++y) {
    const uchar* row = image.constScanLine(y);
    std::copy(row, row + out.width, out.pixels.data() + static_cast<std::size_t>(y) * out.width);
  }
}

}  // namespace

Luminance luminanceOf(const QImage& image) {
  Luminance out;
  out.width = image.width();
  out.height = image.height();
  out.pixels.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
  switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
      fromArgb32(image, out);
      break;
    case QImage::Format_Grayscale8:
      fromGrayscale8(image, out);
      break;
    default: {
      // Palettes, 16-bit and float channels, premultiplied alpha: bring them to
      // four 8-bit channels first.
      const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
      if (argb.isNull()) throw std::runtime_error("Not enough memory to convert the image");
      fromArgb32(argb, out);
    }
  }
  return out;
}

}  // namespace pelmaro
