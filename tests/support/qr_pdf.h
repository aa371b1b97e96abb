#pragma once

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <gtest/gtest.h>

#include <QList>
#include <QPainter>
#include <QPdfWriter>
#include <QRectF>
#include <QString>
#include <QTemporaryDir>

#include "logic/documents/pdf_pages.h"

// A code drawn as vector squares, the way invoices and tickets carry them,
// at `square` on its page in points (1/72 inch).
struct PlacedQr {
  QString text;
  QRectF square;
};

// Writes an A4 PDF with one page per entry of `pages`, each page holding its
// codes; a page without codes is blank. False when the file was not written.
inline bool writeQrPdf(const QString& path, const QList<QList<PlacedQr>>& pages) {
  QPdfWriter writer(path);
  writer.setResolution(72);
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  QPainter painter;
  if (!painter.begin(&writer)) return false;
  for (qsizetype p = 0; p < pages.size(); ++p) {
    if (p > 0) writer.newPage();
    for (const PlacedQr& code : pages[p]) {
      ZXing::MultiFormatWriter encoder(ZXing::BarcodeFormat::QRCode);
      encoder.setMargin(0);
      const ZXing::BitMatrix bits = encoder.encode(code.text.toStdString(), 0, 0);
      const double module = code.square.width() / bits.width();
      for (int y = 0; y < bits.height(); ++y) {
        for (int x = 0; x < bits.width(); ++x) {
          if (!bits.get(x, y)) continue;
          painter.fillRect(
              QRectF(code.square.x() + x * module, code.square.y() + y * module, module, module),
              Qt::black);
        }
      }
    }
  }
  return painter.end();
}

// Whether this system draws PDF pages at all: Windows before 10 and wine have
// no renderer, and there every PDF reads as that failure instead.
inline bool systemDrawsPdf() {
  const QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("blank.pdf"));
  return writeQrPdf(path, {{}}) &&
         pelmaro::PdfPages(path).state() != pelmaro::PdfPages::State::Unavailable;
}

// Skips a test of what is read from PDF pages where nothing draws them.
#define PELMARO_NEEDS_PDF_RENDERER() \
  if (!systemDrawsPdf()) GTEST_SKIP() << "this system has no PDF renderer"
