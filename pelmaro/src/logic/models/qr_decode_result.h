#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "logic/models/code_format.h"
#include "logic/models/found_code.h"

namespace pelmaro {

// Where a symbol stands in a structured-append sequence: a message split over
// up to 16 symbols that share an id. A lone symbol has size and index -1.
struct SequencePart {
  int size = -1;
  int index = -1;
  QString id;

  bool isPart() const { return size > 1 && index >= 0 && index < size; }
};

// One code as the reader found it, before its text is classified.
struct ReadCode {
  QString text;
  Corners corners;
  SequencePart sequence;
  CodeFormat format = CodeFormat::qr;
  bool gs1 = false;  // the symbol's data are GS1 element strings
};

// What decoding one image yields. Only four shapes exist: not an image, an
// image without a usable code, an image whose reading was cut short by the
// bound on the work one image may cost, or a text. A text comes with every
// code read in the same pass, the one that gave the text among them.
class QrDecodeResult {
 public:
  static QrDecodeResult notAnImage() { return {std::nullopt, false, false}; }
  static QrDecodeResult noQr() { return {std::nullopt, true, false}; }
  static QrDecodeResult tooLong() {
    QrDecodeResult r{std::nullopt, true, false};
    r.tooLong_ = true;
    return r;
  }
  static QrDecodeResult success(QString text, QList<ReadCode> codes = {}) {
    QrDecodeResult r{std::move(text), true, true};
    r.codes_ = std::move(codes);
    return r;
  }

  const std::optional<QString>& text() const { return text_; }
  bool decodable() const { return decodable_; }
  bool found() const { return found_; }
  bool tookTooLong() const { return tooLong_; }
  const QList<ReadCode>& codes() const { return codes_; }

  // The same result with its codes replaced, e.g. moved into the pixels of
  // the image a rescue step scaled.
  QrDecodeResult withCodes(QList<ReadCode> codes) const {
    QrDecodeResult r = *this;
    if (found_) r.codes_ = std::move(codes);
    return r;
  }

 private:
  QrDecodeResult(std::optional<QString> text, bool decodable, bool found)
      : text_(std::move(text)), decodable_(decodable), found_(found) {}

  std::optional<QString> text_;
  bool decodable_;
  bool found_;
  bool tooLong_ = false;
  QList<ReadCode> codes_;
};

}  // namespace pelmaro
