#pragma once

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <QImage>
#include <QString>

// The QR code of `text` as a screenshot would hold it: black on white, a
// quiet zone of four modules, six pixels a module.
inline QImage qrImage(const QString& text) {
  ZXing::MultiFormatWriter writer(ZXing::BarcodeFormat::QRCode);
  writer.setEncoding(ZXing::CharacterSet::UTF8).setMargin(4);
  const ZXing::BitMatrix bits = writer.encode(text.toStdWString(), 0, 0);
  QImage image(bits.width(), bits.height(), QImage::Format_RGB32);
  for (int y = 0; y < bits.height(); ++y) {
    for (int x = 0; x < bits.width(); ++x)
      image.setPixel(x, y, bits.get(x, y) ? 0xFF000000 : 0xFFFFFFFF);
  }
  return image.scaled(image.size() * 6);
}
