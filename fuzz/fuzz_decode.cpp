// Feeds arbitrary bytes to the scanner's decode entry, as if they were the
// content of an image file the user added, read the way the program reads
// every file: through a device, with a batch's memory budget. (The bytes
// entry reads through the same reader, only without a budget.)
#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QImageReader>
#include <QSize>
#include <QString>
#include <QtEndian>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "logic/decode/decode_qr.h"
#include "logic/decode/memory_budget.h"
#include "logic/models/classify_qr.h"

namespace {

// Broken inputs make Qt's image handlers warn on every run; printing those
// would slow the fuzzer down and bury its own report.
void quiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "%s\n", qPrintable(message));
    std::abort();
  }
}

// Under the sanitizers a decode costs about ten times its release time, so a
// photo-sized image (a few kilobytes of flat deflate data, or a run-length
// coded BMP of under a hundred bytes, can claim one) runs past the time limit
// without anything being wrong; the benchmarks cover those sizes. Images the
// entry refuses from their header alone stay in.
constexpr qint64 kMaxPixels = 4LL * 1024 * 1024;

bool tooSlowToFuzz(QByteArray& bytes) {
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setDecideFormatFromContent(true);
  QSize size = reader.size();
  // Qt's GIF reader paints each frame on a canvas as large as the file's
  // logical screen, which the frame size does not tell.
  if (bytes.size() >= 10 && (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a"))) {
    const auto* b = reinterpret_cast<const uchar*>(bytes.constData());
    const QSize canvas(b[6] | b[7] << 8, b[8] | b[9] << 8);
    size = size.isValid() ? size.expandedTo(canvas) : canvas;
  }
  // A top-down BMP states its height as a negative number, and Qt's reader
  // hands that on; the rows are there all the same.
  size = QSize(std::abs(size.width()), std::abs(size.height()));
  if (!size.isValid()) return false;
  const qint64 pixels = qint64(size.width()) * size.height();
  return pixels > kMaxPixels && pixels * 4 <= pelmaro::kMaxImageBytes;
}

// libpng (1.6.39 under Qt 6.4's PNG handler) allocates a text chunk's
// declared length before it finds that the file ends sooner: a PNG of a few
// hundred bytes takes up to 2 GB for a moment, in a release build too. That
// lies outside our code and would end every run within seconds, so a PNG
// (also one inside an icon) with a chunk that claims far more than the input
// holds is left out. Short overruns, as in a cut-off file, stay in.
constexpr qint64 kMaxChunkOverrun = 16LL * 1024 * 1024;

bool pngChunkFarPastEnd(const QByteArray& bytes) {
  static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
  for (qsizetype png = bytes.indexOf(signature); png >= 0;
       png = bytes.indexOf(signature, png + 1)) {
    qint64 at = png + signature.size();
    while (at + 8 <= bytes.size()) {
      const qint64 length = qFromBigEndian<quint32>(bytes.constData() + at);
      const qint64 end = at + 12 + length;
      if (end - bytes.size() > kMaxChunkOverrun) return true;
      at = end;
    }
  }
  return false;
}

// A batch's share of memory in the program.
constexpr qint64 kBudgetBytes = 1024LL * 1024 * 1024;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The program decodes inside a QGuiApplication; some image plug-ins (SVG
  // with text) need one. Qt gets its own argument list so that it neither
  // reads nor removes libFuzzer's flags.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(quiet);
  static int argc = 1;
  static char name[] = "fuzz_decode";
  static char* argv[] = {name, nullptr};
  static QGuiApplication app(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  // -1 keeps the input out of the corpus.
  if (pngChunkFarPastEnd(bytes) || tooSlowToFuzz(bytes)) return -1;
  pelmaro::MemoryBudget budget(kBudgetBytes);
  {
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    try {
      const pelmaro::QrDecodeResult result = pelmaro::decodeQrDevice(file, &budget);
      if (result.text()) (void)pelmaro::classifyQr(*result.text());
    } catch (const std::runtime_error&) {
      // The entry's documented refusal (a file or an image too large to decode).
    }
  }
  // Every way out, a refusal included, gives the image's share back; a share
  // kept would stall the rest of a batch.
  if (budget.held() != 0) {
    std::fprintf(stderr, "decode kept %lld bytes of the memory budget\n",
                 static_cast<long long>(budget.held()));
    std::abort();
  }
  return 0;
}
