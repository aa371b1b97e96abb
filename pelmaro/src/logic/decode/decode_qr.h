#pragma once

#include <stdexcept>

#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <functional>
#include <optional>

#include "logic/decode/luminance.h"
#include "logic/decode/memory_budget.h"
#include "logic/decode/qr_reader.h"
#include "logic/decode/read_budget.h"
#include "logic/models/qr_decode_result.h"

namespace pelmaro {

// The largest image the scanner decodes, in bytes of 32-bit pixels. It is
// generous for real photos (about 134 megapixels) and stops a small crafted
// file that claims enormous dimensions from exhausting memory.
inline constexpr qint64 kMaxImageBytes = 512LL * 1024 * 1024;

// The largest file opened as an image. The pixel limit above caps what an
// uncompressed file can usefully hold: the bulkiest layout Qt reads within it,
// 16-bit RGB PNM, stores those 134 megapixels in about 800 MB, and every other
// format in less. A larger file is a disk image, a video or a file made to
// exhaust memory, and is refused before a byte of it is read.
inline constexpr qint64 kMaxFileBytes = 1024LL * 1024 * 1024;

// Above this many pixels the rescue steps work on a shrunken copy: 24
// megapixels is the full size of a common camera (6000 x 4000), and the
// steps' cost grows with the pixels while a code that only they can read is
// rarely so small within a larger image.
inline constexpr qint64 kRescueMaxPixels = 24LL * 1000 * 1000;

// The file or the image is larger than any this program decodes; what() says
// how large.
class ImageTooLarge : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What decoding an image of this size and pixel layout holds in memory at its
// peak: the decoded pixels beside their grey copy, then the grey copy with
// the reader's working set, then the rescue steps' copies.
qint64 decodeCost(QSize size, QImage::Format format);

// Turns an image file into a decode result, reading it through `device`:
// the format is found from the content and the size from the header before
// any pixel is decoded. With a budget, the image's share is taken from it
// before decoding and held until the result is known. Throws ImageTooLarge
// when the file or the image is too large to decode.
// `formats` are the symbologies read; QR alone unless the user asked for more.
QrDecodeResult decodeQrDevice(QIODevice& device, MemoryBudget* budget = nullptr,
                              CodeFormats formats = CodeFormats::qrOnly());

// The same for a file's bytes already in memory.
QrDecodeResult decodeQrBytes(QByteArray bytes, CodeFormats formats = CodeFormats::qrOnly());

// Reads the QR codes of a decoded image: the first in reading order as the
// text, with every code of the pass that read it.
QrDecodeResult decodeQrImage(const QImage& image, CodeFormats formats = CodeFormats::qrOnly());

// Reads the QR codes of an image's luminance within kReadCpuLimit: the plain
// search and, only when it reads nothing, the rescue steps (on a shrunken copy for an
// image above kRescueMaxPixels). Every code that the successful pass read
// comes with it, in the image's own pixels however the pass scaled it, in
// the order arrangedCodes gives.
QrDecodeResult decodeLuminance(Luminance luminance, CodeFormats formats = CodeFormats::qrOnly());

// The whole buffer as the reader sees it.
LuminanceView viewOf(const Luminance& luminance);

// One search of the image, whole and, when it is large, window by window,
// settled into a result: each symbol's text from the run with the UTF-8
// hint, and from a run without it when the text came out replaced. The
// result's text is the first code in reading order, and every code read
// comes with it, in the pixels of the view. Nothing when no symbol was found
// and the whole view was searched; a symbol whose text is empty still counts
// as found (noQr), so a caller trying one search after another stops there,
// and so does a view left partly unread for holding more finder patterns
// than the reader is given (tooLong). The plain attempt and every rescue
// step go through this.
std::optional<QrDecodeResult> readSettled(const LuminanceView& view, ReaderAttempt how = {},
                                          const ReadBudget& budget = ReadBudget::unlimited());

// The plain search alone, settled into a result.
QrDecodeResult readPlainQr(const LuminanceView& view,
                           const ReadBudget& budget = ReadBudget::unlimited(),
                           CodeFormats formats = CodeFormats::qrOnly());

// Picks the text from the first attempt and, when that read nothing or read
// replacement characters, the second; repairs a replaced text from the
// symbol's raw bytes read as ISO-8859-1.
QrDecodeResult settleAttempts(std::optional<ReaderResult> first,
                              const std::function<std::optional<ReaderResult>()>& second);

}  // namespace pelmaro
