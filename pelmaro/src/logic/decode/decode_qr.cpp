#include "logic/decode/decode_qr.h"

#include "logic/decode/png_chunks.h"

#include <QBuffer>
#include <QImageReader>
#include <QLineF>
#include <QStringDecoder>
#include <algorithm>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>

#include "logic/decode/code_layout.h"
#include "logic/decode/luminance.h"
#include "logic/decode/rescue_attempts.h"
#include "logic/decode/tiled_read.h"

namespace pelmaro {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

// The reader's binarized bitmap holds a byte per pixel beside the grey levels.
constexpr qint64 kReaderBytesPerPixel = 1;

bool isValidUtf8(const QByteArray& bytes) {
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString ignored = decoder.decode(bytes);
  return !decoder.hasError();
}

// A text that came out with replacement characters. Under the UTF-8 character
// set zxing-cpp drops invalid sequences silently instead of replacing them, so
// data bytes that are not UTF-8 count as replaced too.
bool hasReplacement(const ReaderResult& r, bool decodedAsUtf8) {
  if (r.text.contains(QChar(kReplacement))) return true;
  return decodedAsUtf8 && !r.hasEci && !isValidUtf8(r.bytes);
}

void raiseAllocationLimit() {
  static std::once_flag once;
  std::call_once(once, [] {
    QImageReader::setAllocationLimit(static_cast<int>(kMaxImageBytes / (1024 * 1024)));
  });
}

QString tooLargeMessage(QSize size) {
  return QStringLiteral("The image is too large to decode (%1 × %2 pixels)")
      .arg(size.width())
      .arg(size.height());
}

bool tooLarge(QSize size) {
  return size.isValid() && qint64(size.width()) * size.height() * 4 > kMaxImageBytes;
}

QString fileTooLargeMessage(qint64 bytes) {
  return QStringLiteral("The file is too large to read as an image (%1 MB, more than %2 MB)")
      .arg(bytes / (1024 * 1024))
      .arg(kMaxFileBytes / (1024 * 1024));
}

// Qt's GIF reader reports the first frame's size, yet paints the frame on a
// canvas as large as the file's logical screen, which four bytes of the
// header can make 65535 pixels square.
QSize gifCanvas(const QByteArray& head) {
  if (head.size() < 10 || !(head.startsWith("GIF87a") || head.startsWith("GIF89a"))) return {};
  const auto* b = reinterpret_cast<const uchar*>(head.constData());
  return {b[6] | b[7] << 8, b[8] | b[9] << 8};
}

// The size the decoded image will have, as far as the header tells.
QSize headerSize(QImageReader& reader, const QByteArray& head) {
  const QSize frame = reader.size();
  const QSize canvas = gifCanvas(head);
  if (!canvas.isValid()) return frame;
  return frame.isValid() ? frame.expandedTo(canvas) : canvas;
}

struct DecodedImage {
  QImage image;
  MemoryBudget::Lease lease;  // held until the result is known
};

// Reads the image through the device; nothing when no format recognises the
// content or the decoder yields no image.
std::optional<DecodedImage> readImage(QIODevice& device, MemoryBudget* budget) {
  raiseAllocationLimit();
  if (!device.isSequential() && device.size() > kMaxFileBytes) {
    throw ImageTooLarge(fileTooLargeMessage(device.size()).toStdString());
  }
  if (pngAncillaryChunkRunsPastEnd(device)) return std::nullopt;
  const QByteArray head = device.peek(10);
  QImageReader reader(&device);
  reader.setDecideFormatFromContent(true);
  const QSize size = headerSize(reader, head);
  if (tooLarge(size)) throw ImageTooLarge(tooLargeMessage(size).toStdString());

  DecodedImage decoded;
  if (budget) decoded.lease = budget->acquire(decodeCost(size, reader.imageFormat()));
  if (!reader.read(&decoded.image) || decoded.image.isNull()) return std::nullopt;
  // A reader whose header said less than it made: count what is really held.
  decoded.lease.extendTo(decodeCost(decoded.image.size(), decoded.image.format()));
  return decoded;
}

QrDecodeResult decodeDecoded(DecodedImage decoded, CodeFormats formats) {
  Luminance luminance = luminanceOf(decoded.image);
  decoded.image = QImage();  // the pixels are not needed once they are grey levels
  return decodeLuminance(std::move(luminance), formats);
}

}  // namespace

LuminanceView viewOf(const Luminance& luminance) {
  return {luminance.pixels.data(), luminance.width, luminance.height, luminance.width};
}

QrDecodeResult settleAttempts(std::optional<ReaderResult> first,
                              const std::function<std::optional<ReaderResult>()>& second) {
  auto result = std::move(first);
  bool decodedAsUtf8 = true;
  if (!result || hasReplacement(*result, true)) {
    if (auto retry = second()) {
      result = std::move(retry);
      decodedAsUtf8 = false;
    }
  }
  if (!result) return QrDecodeResult::noQr();

  if (hasReplacement(*result, decodedAsUtf8) && !result->bytes.isEmpty()) {
    // zxing-cpp hands out the symbol's data bytes as one run, not segment by
    // segment; for the usual single byte segment that run is the segment.
    return QrDecodeResult::success(QString::fromLatin1(result->bytes));
  }
  const QString& text = result->text;
  if (text.isEmpty() || text == QString(QChar(kReplacement))) return QrDecodeResult::noQr();
  return QrDecodeResult::success(text);
}

namespace {

// The same symbol in another read of the same image: the same data bytes,
// nearest to where it was found.
std::optional<ReaderResult> sameSymbolIn(const std::vector<ReaderResult>& all,
                                         const ReaderResult& symbol) {
  const QPointF centre = centreOf(symbol.corners);
  const ReaderResult* nearest = nullptr;
  double nearestDistance = 0;
  for (const ReaderResult& r : all) {
    if (r.bytes != symbol.bytes) continue;
    const double distance = QLineF(centre, centreOf(r.corners)).length();
    if (!nearest || distance < nearestDistance) {
      nearest = &r;
      nearestDistance = distance;
    }
  }
  if (!nearest) return std::nullopt;
  return *nearest;
}

// Each symbol's text settled on its own, by the rules that settle the first;
// the read without the character-set hint is only made when one of them
// needs it, and then once for all.
QList<ReadCode> settledCodes(const std::vector<ReaderResult>& first,
                             const std::function<const std::vector<ReaderResult>&()>& second) {
  QList<ReadCode> codes;
  const auto keep = [&codes](const QrDecodeResult& settled, const ReaderResult& symbol) {
    if (settled.found()) {
      codes.append(
          ReadCode{*settled.text(), symbol.corners, symbol.sequence, symbol.format, symbol.gs1});
    }
  };
  for (const ReaderResult& symbol : first) {
    keep(settleAttempts(symbol, [&] { return sameSymbolIn(second(), symbol); }), symbol);
  }
  if (first.empty()) {
    for (const ReaderResult& symbol : second()) {
      keep(settleAttempts(std::nullopt, [&] { return std::optional(symbol); }), symbol);
    }
  }
  return codes;
}

}  // namespace

std::optional<QrDecodeResult> readSettled(const LuminanceView& view, ReaderAttempt how,
                                          const ReadBudget& budget) {
  how.utf8CharacterSet = true;
  const ViewRead first = readEverySymbol(view, how, budget);
  // Without the hint the reader could only find what it did not with it when
  // the hint can make it refuse a symbol; with this reader it cannot, and on
  // a large photo the repeat costs as much as the first run.
  const bool retryWithoutHint = first.symbols.empty() && !hintChangesOnlyText();
  how.utf8CharacterSet = false;
  std::optional<ViewRead> second;
  const auto readSecond = [&]() -> const std::vector<ReaderResult>& {
    if (!second) second = readEverySymbol(view, how, budget);
    return second->symbols;
  };
  if (first.symbols.empty() && !retryWithoutHint) {
    if (first.boundHit) return QrDecodeResult::tooLong();
    return std::nullopt;
  }
  const QList<ReadCode> codes = settledCodes(first.symbols, readSecond);
  if (codes.isEmpty()) {
    if (!first.symbols.empty() || !readSecond().empty()) return QrDecodeResult::noQr();
    if (first.boundHit || second->boundHit) return QrDecodeResult::tooLong();
    return std::nullopt;
  }
  // The row's text is the first code in reading order: the list is the one
  // truth, and no second read is made to find the reader's own favourite.
  return QrDecodeResult::success(arrangedCodes(codes).front().text, codes);
}

QrDecodeResult readPlainQr(const LuminanceView& view, const ReadBudget& budget,
                           CodeFormats formats) {
  ReaderAttempt plain;
  plain.formats = formats;
  plain.inWindows = true;
  return readSettled(view, plain, budget).value_or(QrDecodeResult::noQr());
}

namespace {

// The codes in the image's reading order, the first of them giving the text.
// A step that read a turned copy ordered them in that copy, so the order is
// settled again here, in the image's own pixels.
QrDecodeResult arranged(const QrDecodeResult& result, QList<ReadCode> codes) {
  if (!result.found() || codes.isEmpty()) return result;
  QList<ReadCode> inOrder = arrangedCodes(std::move(codes));
  QString text = inOrder.front().text;
  return QrDecodeResult::success(std::move(text), std::move(inOrder));
}

}  // namespace

QrDecodeResult decodeLuminance(Luminance luminance, CodeFormats formats) {
  const ReadBudget budget(kReadCpuLimit);
  QrDecodeResult plain = readPlainQr(viewOf(luminance), budget, formats);
  if (plain.found()) return arranged(plain, plain.codes());
  // An image too dense to read whole is as dense to every rescue step.
  if (plain.tookTooLong()) return plain;
  const int width = luminance.width;
  const int height = luminance.height;
  if (qint64(width) * height > kRescueMaxPixels) {
    // The full-size grey levels are let go here; the rescue never sees them.
    luminance = shrunkToFit(luminance, kRescueMaxPixels);
  }
  const QrDecodeResult rescued = rescueQr(luminance, budget, formats).result;
  return arranged(rescued, scaledCodes(rescued.codes(), double(width) / luminance.width,
                                       double(height) / luminance.height));
}

QrDecodeResult decodeQrImage(const QImage& image, CodeFormats formats) {
  return decodeLuminance(luminanceOf(image), formats);
}

qint64 decodeCost(QSize size, QImage::Format format) {
  // A header without a usable size is counted as the largest image there is.
  const bool known = size.isValid() && !size.isEmpty();
  const QSize image = known ? size : QSize(16384, static_cast<int>(kMaxImageBytes / 4 / 16384));
  const int bits =
      known && format != QImage::Format_Invalid ? QImage::toPixelFormat(format).bitsPerPixel() : 32;
  const qint64 grey = qint64(image.width()) * image.height();
  const qint64 decoded = grey * bits / 8;
  const QSize rescued = fittedSize(image, kRescueMaxPixels);
  const qint64 shrunk = rescued == image ? 0 : qint64(rescued.width()) * rescued.height();
  // Each phase lets go of what the one before needed, so the peak is the
  // largest of them: the decoded pixels beside their grey copy; the plain
  // attempts; the shrunken copy made beside the grey levels; the rescue.
  const qint64 peak = std::max({decoded + grey, grey * (1 + kReaderBytesPerPixel), grey + shrunk,
                                rescueCost(rescued.width(), rescued.height())});
  return peak + peak / 8;  // the allocator's own overhead and rounding
}

QrDecodeResult decodeQrDevice(QIODevice& device, MemoryBudget* budget, CodeFormats formats) {
  std::optional<DecodedImage> decoded = readImage(device, budget);
  if (!decoded) return QrDecodeResult::notAnImage();
  return decodeDecoded(std::move(*decoded), formats);
}

QrDecodeResult decodeQrBytes(QByteArray bytes, CodeFormats formats) {
  std::optional<DecodedImage> decoded;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    decoded = readImage(buffer, nullptr);
  }
  bytes = QByteArray();  // the encoded file is not needed once it is pixels
  if (!decoded) return QrDecodeResult::notAnImage();
  return decodeDecoded(std::move(*decoded), formats);
}

}  // namespace pelmaro
