#pragma once

#include <QByteArray>
#include <QImage>
#include <functional>
#include <optional>

#include "luminance.h"
#include "qr_decode_result.h"
#include "qr_reader.h"

namespace pelmaro {

// The largest image the scanner decodes, in bytes of 32-bit pixels. It is
// generous for real photos (about 134 megapixels) and stops a small crafted
// file that claims enormous dimensions from exhausting memory.
inline constexpr qint64 kMaxImageBytes = 512LL * 1024 * 1024;

// Turns a file's bytes into a decode result. Throws std::runtime_error when the
// image decoder fails in a way that deserves its own message (an image too
// large to decode).
QrDecodeResult decodeQrBytes(QByteArray bytes);

// Reads the first QR code of a decoded image.
QrDecodeResult decodeQrImage(const QImage& image);

// Reads the first QR code of an image's luminance: the two plain attempts and,
// only when they read nothing, the rescue steps.
QrDecodeResult decodeLuminance(Luminance luminance);

// The two plain attempts alone, settled into a result.
QrDecodeResult readPlainQr(const LuminanceView& view);

// Picks the text from the first attempt and, when that read nothing or read
// replacement characters, the second; repairs a replaced text from the
// symbol's raw bytes read as ISO-8859-1.
QrDecodeResult settleAttempts(std::optional<ReaderResult> first,
                              const std::function<std::optional<ReaderResult>()>& second);

// One run of the reader over the image's luminance, with the UTF-8 character
// set (first attempt) or without any hint (second attempt).
std::optional<ReaderResult> attempt(const LuminanceView& luminance, bool useHints);

}  // namespace pelmaro
