#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "logic/models/code_format.h"
#include "logic/models/qr_decode_result.h"

namespace pelmaro {

// A row-major 8-bit luminance buffer; the reader only ever looks at this.
struct LuminanceView {
  const std::uint8_t* data = nullptr;
  int width = 0;
  int height = 0;
  int stride = 0;
};

enum class Binarization { localAverage, globalHistogram };

// How one run of the reader searches. The defaults are the plain run: QR
// codes only, hybrid (local-average) binarizer, every search aid off.
struct ReaderAttempt {
  CodeFormats formats = CodeFormats::qrOnly();
  bool utf8CharacterSet = false;
  bool tryHarder = false;
  bool tryRotate = false;
  bool tryDownscale = false;
  // The view is one code and its quiet zone, nothing else: the reader takes
  // the code's outline from the dark pixels' extent instead of looking for
  // its finder patterns, so damaged ones do not matter.
  bool pure = false;
  // Also read a large view window by window (see readEverySymbol). Not the
  // reader's own aid, and only the plain search uses it: the windows cost
  // about as much as the whole view again, which every rescue step would
  // pay on every image without a code.
  bool inWindows = false;
  Binarization binarization = Binarization::localAverage;
};

// What one successful run of the reader gives back.
struct ReaderResult {
  QString text;
  QByteArray bytes;  // the symbol's data bytes before any character decoding
  bool hasEci = false;
  Corners corners = {};  // in the pixels of the view read
  SequencePart sequence = {};
  CodeFormat format = CodeFormat::qr;
  bool gs1 = false;  // the symbol says its data are GS1 element strings
};

// Whether the character set hint only changes how the found symbol's bytes
// become text and never whether a symbol is found. True for zxing-cpp 1.x:
// invalid UTF-8 under the hint is dropped or replaced, never refused. A run
// with the hint that finds nothing then needs no repeat without it.
bool hintChangesOnlyText();

// One run of the reader that gives every two-dimensional symbol of the
// attempt's formats it finds. Every failure of the reader counts as nothing
// read.
std::vector<ReaderResult> readAllQr(const LuminanceView& image, const ReaderAttempt& how);

// One run of the reader for one-dimensional formats, giving the first such
// code it finds. zxing-cpp 1.4 cannot be asked for several of them at once:
// when a second line code of a format it already found (or a damaged one)
// turns up in the same call, its de-duplication hits an assertion, and
// Debian's build keeps assertions, so the whole program would abort.
std::optional<ReaderResult> readFirstLinear(const LuminanceView& image, const ReaderAttempt& how,
                                            CodeFormats formats);

}  // namespace pelmaro
