#pragma once

#include <QString>
#include <optional>

namespace pelmaro {

// What decoding one image yields. Only three shapes exist: not an image,
// an image without a usable code, or a text.
class QrDecodeResult {
 public:
  static QrDecodeResult notAnImage() { return {std::nullopt, false, false}; }
  static QrDecodeResult noQr() { return {std::nullopt, true, false}; }
  static QrDecodeResult success(QString text) { return {std::move(text), true, true}; }

  const std::optional<QString>& text() const { return text_; }
  bool decodable() const { return decodable_; }
  bool found() const { return found_; }

 private:
  QrDecodeResult(std::optional<QString> text, bool decodable, bool found)
      : text_(std::move(text)), decodable_(decodable), found_(found) {}

  std::optional<QString> text_;
  bool decodable_;
  bool found_;
};

}  // namespace pelmaro
