#include "luminance.h"

#include <algorithm>
#include <stdexcept>

namespace pelmaro {
namespace {

// Rows converted at a time for layouts without a direct path: enough to keep
// the conversion fast, small enough that no second full-size image is made.
constexpr int kBandRows = 64;

std::uint8_t lumOf(int r, int g, int b) { return static_cast<std::uint8_t>((r + 2 * g + b) / 4); }

std::uint8_t* rowOf(Luminance& out, int y) {
  return out.pixels.data() + static_cast<std::size_t>(y) * out.width;
}

void fromArgb32(const QImage& image, Luminance& out, int firstRow = 0) {
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    std::uint8_t* dst = rowOf(out, firstRow + y);
    for (int x = 0; x < out.width; ++x) dst[x] = lumOf(qRed(row[x]), qGreen(row[x]), qBlue(row[x]));
  }
}

// Three or four bytes per pixel with red, green and blue first.
void fromRgbBytes(const QImage& image, Luminance& out, int bytesPerPixel) {
  for (int y = 0; y < out.height; ++y) {
    const uchar* row = image.constScanLine(y);
    std::uint8_t* dst = rowOf(out, y);
    for (int x = 0; x < out.width; ++x, row += bytesPerPixel)
      dst[x] = lumOf(row[0], row[1], row[2]);
  }
}

void fromIndexed8(const QImage& image, Luminance& out) {
  std::uint8_t table[256] = {};
  const QList<QRgb> colours = image.colorTable();
  for (int i = 0; i < colours.size() && i < 256; ++i) {
    table[i] = lumOf(qRed(colours[i]), qGreen(colours[i]), qBlue(colours[i]));
  }
  for (int y = 0; y < out.height; ++y) {
    const uchar* row = image.constScanLine(y);
    std::uint8_t* dst = rowOf(out, y);
    for (int x = 0; x < out.width; ++x) dst[x] = table[row[x]];
  }
}

void fromOtherLayout(const QImage& image, Luminance& out) {
  // Palettes wider than 8 bits, 16-bit and float channels, premultiplied alpha:
  // brought to four 8-bit channels a band of rows at a time.
  for (int top = 0; top < out.height; top += kBandRows) {
    const int rows = std::min(kBandRows, out.height - top);
    const QImage band = image.copy(0, top, out.width, rows).convertToFormat(QImage::Format_ARGB32);
    if (band.isNull()) throw std::runtime_error("Not enough memory to convert the image");
    fromArgb32(band, out, top);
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
    case QImage::Format_RGB888:
      fromRgbBytes(image, out, 3);
      break;
    case QImage::Format_RGBX8888:
    case QImage::Format_RGBA8888:
      fromRgbBytes(image, out, 4);
      break;
    case QImage::Format_Indexed8:
      fromIndexed8(image, out);
      break;
    default:
      fromOtherLayout(image, out);
  }
  return out;
}

}  // namespace pelmaro
