#include "logic/decode/luminance.h"

#include <new>

#include <algorithm>
#include <cmath>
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
    if (band.isNull()) throw std::bad_alloc();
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

QSize fittedSize(QSize size, qint64 maxPixels) {
  const qint64 pixels = qint64(size.width()) * size.height();
  if (pixels <= maxPixels || pixels <= 0) return size;
  const qint64 fit = std::max<qint64>(maxPixels, 1);
  const double scale = std::sqrt(double(fit) / double(pixels));
  int width = std::clamp(static_cast<int>(size.width() * scale), 1, size.width());
  int height = std::clamp(static_cast<int>(size.height() * scale), 1, size.height());
  // A strip one pixel across keeps that pixel and loses length instead.
  if (width == 1) height = static_cast<int>(std::min<qint64>(size.height(), fit));
  if (height == 1) width = static_cast<int>(std::min<qint64>(size.width(), fit));
  return {width, height};
}

Luminance shrunkToFit(const Luminance& in, qint64 maxPixels) {
  const QSize fitted = fittedSize(QSize(in.width, in.height), maxPixels);
  if (fitted == QSize(in.width, in.height)) return in;
  Luminance out;
  out.width = fitted.width();
  out.height = fitted.height();
  out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);

  // Measured in units where an old pixel is out.width wide and a new one
  // in.width, every overlap is a whole number, so each new pixel is an exact
  // weighted mean whose weights add up to in.width * in.height. An old pixel
  // is never wider than a new one, so it spills over into one neighbour at
  // most; the same holds for rows. One row of column sums and one of running
  // totals are all the extra memory needed.
  const auto w = static_cast<std::uint64_t>(in.width);
  const auto h = static_cast<std::uint64_t>(in.height);
  const auto newW = static_cast<std::uint64_t>(out.width);
  const auto newH = static_cast<std::uint64_t>(out.height);
  std::vector<std::uint64_t> across(out.width);
  std::vector<std::uint64_t> totals(out.width);
  int outRow = 0;
  const auto finishRow = [&] {
    std::uint8_t* dst = out.pixels.data() + static_cast<std::size_t>(outRow) * out.width;
    const std::uint64_t weight = w * h;
    for (int x = 0; x < out.width; ++x) {
      dst[x] = static_cast<std::uint8_t>((totals[x] + weight / 2) / weight);
    }
    std::fill(totals.begin(), totals.end(), 0);
    ++outRow;
  };
  const auto addRow = [&](std::uint64_t share) {
    for (int x = 0; x < out.width; ++x) totals[x] += across[x] * share;
  };

  for (int y = 0; y < in.height; ++y) {
    std::fill(across.begin(), across.end(), 0);
    const std::uint8_t* row = in.pixels.data() + static_cast<std::size_t>(y) * in.width;
    for (std::uint64_t x = 0; x < w; ++x) {
      const std::uint64_t start = x * newW;
      const std::uint64_t column = start / w;
      const std::uint64_t boundary = (column + 1) * w;
      const std::uint64_t end = start + newW;
      if (end <= boundary) {
        across[column] += row[x] * newW;
      } else {
        across[column] += row[x] * (boundary - start);
        across[column + 1] += row[x] * (end - boundary);
      }
    }
    const std::uint64_t start = static_cast<std::uint64_t>(y) * newH;
    const std::uint64_t boundary = (static_cast<std::uint64_t>(outRow) + 1) * h;
    const std::uint64_t end = start + newH;
    if (end < boundary) {
      addRow(newH);
    } else {
      addRow(boundary - start);
      finishRow();
      if (end > boundary) addRow(end - boundary);
    }
  }
  return out;
}

}  // namespace pelmaro
