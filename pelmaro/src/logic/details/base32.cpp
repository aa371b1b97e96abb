#include "logic/details/base32.h"

namespace pelmaro::details {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";

int symbolValue(QChar c) {
  const char16_t u = c.toUpper().unicode();
  if (u >= u'A' && u <= u'Z') return u - u'A';
  if (u >= u'2' && u <= u'7') return u - u'2' + 26;
  return -1;
}

}  // namespace

std::optional<QByteArray> base32Decoded(QStringView text) {
  qsizetype symbols = text.size();
  while (symbols > 0 && text[symbols - 1] == u'=') --symbols;
  // A last group of 1, 3 or 6 symbols cannot come from whole bytes.
  const qsizetype tail = symbols % 8;
  if (tail == 1 || tail == 3 || tail == 6) return std::nullopt;
  if (symbols < text.size() && text.size() % 8 != 0) return std::nullopt;
  QByteArray bytes;
  bytes.reserve(symbols * 5 / 8);
  quint32 buffer = 0;
  int bits = 0;
  for (qsizetype i = 0; i < symbols; ++i) {
    const int value = symbolValue(text[i]);
    if (value < 0) return std::nullopt;
    buffer = (buffer << 5) | quint32(value);
    bits += 5;
    if (bits >= 8) {
      bits -= 8;
      bytes.append(char((buffer >> bits) & 0xFF));
    }
  }
  return bytes;
}

QString base32Encoded(QByteArrayView bytes) {
  QString out;
  out.reserve((bytes.size() * 8 + 4) / 5);
  quint32 buffer = 0;
  int bits = 0;
  for (char byte : bytes) {
    buffer = (buffer << 8) | quint8(byte);
    bits += 8;
    while (bits >= 5) {
      bits -= 5;
      out.append(QLatin1Char(kAlphabet[(buffer >> bits) & 31]));
    }
  }
  if (bits > 0) out.append(QLatin1Char(kAlphabet[(buffer << (5 - bits)) & 31]));
  return out;
}

}  // namespace pelmaro::details
