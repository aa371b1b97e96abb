#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <optional>

namespace pelmaro {

// The symbologies the reader is asked for. QR first: it is the one read
// unless the user asks for more, and the one every stored result without a
// format is.
enum class CodeFormat : std::uint8_t {
  qr,
  microQr,
  dataMatrix,
  aztec,
  pdf417,
  ean13,
  ean8,
  upcA,
  upcE,
  code128,
  code39,
  code93,
  codabar,
  itf,
  dataBar,  // GS1 DataBar and DataBar Expanded
};

inline constexpr std::array kAllCodeFormats = {
    CodeFormat::qr,      CodeFormat::microQr, CodeFormat::dataMatrix, CodeFormat::aztec,
    CodeFormat::pdf417,  CodeFormat::ean13,   CodeFormat::ean8,       CodeFormat::upcA,
    CodeFormat::upcE,    CodeFormat::code128, CodeFormat::code39,     CodeFormat::code93,
    CodeFormat::codabar, CodeFormat::itf,     CodeFormat::dataBar};

// The format's token in JSON, CSV and on the command line: "qr", "ean13",
// "datamatrix" ... Once published a token never changes.
QString codeFormatToken(CodeFormat format);
std::optional<CodeFormat> codeFormatFromToken(QStringView token);

// The name people know it by, as every tool shows it and never translated:
// "QR Code", "EAN-13", "Data Matrix" ...
QString codeFormatName(CodeFormat format);

// Whether the format's data is only digits with a check digit: EAN, UPC.
bool isProductNumberFormat(CodeFormat format);

// Whether it is a one-dimensional code, read along lines across its bars.
bool isLinearFormat(CodeFormat format);

// A set of formats; a small value, copied freely across threads.
class CodeFormats {
 public:
  constexpr CodeFormats() = default;
  static constexpr CodeFormats qrOnly() { return CodeFormats().with(CodeFormat::qr); }
  static constexpr CodeFormats all() {
    CodeFormats every;
    for (CodeFormat f : kAllCodeFormats) every = every.with(f);
    return every;
  }
  constexpr CodeFormats with(CodeFormat f) const { return CodeFormats(bits_ | bit(f)); }
  constexpr bool contains(CodeFormat f) const { return (bits_ & bit(f)) != 0; }
  constexpr bool isEmpty() const { return bits_ == 0; }
  // Those of the set that are (or are not) one-dimensional codes.
  CodeFormats linear() const {
    CodeFormats out;
    for (CodeFormat f : kAllCodeFormats) {
      if (contains(f) && isLinearFormat(f)) out = out.with(f);
    }
    return out;
  }
  CodeFormats matrix() const { return CodeFormats(bits_ & ~linear().bits_); }
  // Only QR, the program as it reads by default.
  constexpr bool isQrOnly() const { return bits_ == bit(CodeFormat::qr); }
  friend constexpr bool operator==(CodeFormats, CodeFormats) = default;

 private:
  constexpr explicit CodeFormats(std::uint32_t bits) : bits_(bits) {}
  static constexpr std::uint32_t bit(CodeFormat f) { return 1U << static_cast<unsigned>(f); }
  std::uint32_t bits_ = 0;
};

// A comma-separated list of tokens, or "all"; case and spaces around the
// tokens do not matter. Nothing for an empty list or an unknown token.
std::optional<CodeFormats> parseCodeFormats(QStringView list);

}  // namespace pelmaro
