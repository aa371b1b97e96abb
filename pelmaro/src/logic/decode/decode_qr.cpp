#include "decode_qr.h"

#include <QBuffer>
#include <QImageReader>
#include <QStringDecoder>
#include <functional>
#include <mutex>
#include <stdexcept>

#include "luminance.h"
#include "rescue_attempts.h"

namespace pelmaro {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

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

}  // namespace

std::optional<ReaderResult> attempt(const LuminanceView& luminance, bool useHints) {
  ReaderAttempt how;
  how.utf8CharacterSet = useHints;
  return readQr(luminance, how);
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

QrDecodeResult readPlainQr(const LuminanceView& view) {
  auto first = attempt(view, true);
  // The second attempt could only find what the first did not when the hint
  // can make the reader refuse a symbol; with this reader it cannot, and on a
  // large photo the repeat costs as much as the first run.
  if (!first && hintChangesOnlyText()) return QrDecodeResult::noQr();
  return settleAttempts(std::move(first), [&] { return attempt(view, false); });
}

QrDecodeResult decodeLuminance(Luminance luminance) {
  const LuminanceView view{luminance.pixels.data(), luminance.width, luminance.height,
                           luminance.width};
  QrDecodeResult plain = readPlainQr(view);
  if (plain.found()) return plain;
  return rescueQr(luminance).result;
}

QrDecodeResult decodeQrImage(const QImage& image) { return decodeLuminance(luminanceOf(image)); }

QrDecodeResult decodeQrBytes(QByteArray bytes) {
  raiseAllocationLimit();
  QImage image;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (tooLarge(size)) throw std::runtime_error(tooLargeMessage(size).toStdString());
    if (!reader.read(&image)) return QrDecodeResult::notAnImage();
  }
  bytes = QByteArray();  // the encoded file is not needed once it is pixels
  if (image.isNull()) return QrDecodeResult::notAnImage();
  Luminance luminance = luminanceOf(image);
  image = QImage();  // nor the pixels once they are grey levels
  return decodeLuminance(std::move(luminance));
}

}  // namespace pelmaro
