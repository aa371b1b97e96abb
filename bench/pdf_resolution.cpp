// How many printed codes each drawing resolution lets the reader find: a PDF
// of codes 6 to 20 mm wide holding 10, 60 and 150 characters, drawn as
// vector squares, each page drawn at 150, 200, 250 and 300 dpi and read the
// way a scan reads it (the plain search, then the rescue steps).
// Prints a row per resolution: Y for a page read, - for one not, and the time.
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cstdio>
#include <string>

#include "logic/decode/decode_qr.h"

namespace {

void drawCode(QPainter& painter, const std::string& text, double millimetres) {
  ZXing::MultiFormatWriter writer(ZXing::BarcodeFormat::QRCode);
  writer.setMargin(0);
  const ZXing::BitMatrix bits = writer.encode(text, 0, 0);
  const double module = millimetres / 25.4 * 72 / bits.width();
  for (int y = 0; y < bits.height(); ++y) {
    for (int x = 0; x < bits.width(); ++x) {
      if (bits.get(x, y))
        painter.fillRect(QRectF(72 + x * module, 72 + y * module, module, module), Qt::black);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  QTemporaryDir dir;
  const QString path = dir.filePath("sizes.pdf");
  const double sizes[] = {6, 8, 10, 12, 15, 20};
  const int lengths[] = {10, 60, 150};
  {
    QPdfWriter writer(path);
    writer.setResolution(72);
    QPainter painter(&writer);
    bool first = true;
    for (int length : lengths) {
      for (double size : sizes) {
        if (!first) writer.newPage();
        first = false;
        drawCode(painter, std::string(static_cast<std::size_t>(length), 'a'), size);
      }
    }
  }
  QPdfDocument pdf;
  pdf.load(path);
  std::printf("codes 6, 8, 10, 12, 15, 20 mm wide; 10 | 60 | 150 characters\n");
  for (int dpi : {150, 200, 250, 300}) {
    QElapsedTimer timer;
    timer.start();
    int read = 0;
    std::printf("%3d dpi:", dpi);
    for (int page = 0; page < pdf.pageCount(); ++page) {
      const QSize size = (pdf.pagePointSize(page) * dpi / 72).toSize();
      QImage drawn(size, QImage::Format_RGB32);
      drawn.fill(Qt::white);
      QPainter(&drawn).drawImage(0, 0, pdf.render(page, size));
      const bool found = pelmaro::decodeQrImage(drawn).found();
      read += found ? 1 : 0;
      std::printf(" %s%s", found ? "Y" : "-", page % 6 == 5 ? " |" : "");
    }
    std::printf("  %2d of %d, %lld ms\n", read, int(pdf.pageCount()), timer.elapsed());
  }
  return 0;
}
