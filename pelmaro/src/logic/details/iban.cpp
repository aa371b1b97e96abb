#include "logic/details/iban.h"

namespace pelmaro {
namespace {

bool isAsciiLetter(QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }
bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// ISO 7064 mod 97-10 over the text with its first four characters moved to
// the end and letters read as 10 to 35.
bool passesMod97(QStringView text) {
  // Feeding digits one at a time keeps the remainder small, so no big numbers
  // are needed even for 34 characters turned into up to 68 digits.
  int remainder = 0;
  for (qsizetype n = 0; n < text.size(); ++n) {
    const QChar c = text[(n + 4) % text.size()];
    if (isAsciiDigit(c)) {
      remainder = (remainder * 10 + (c.unicode() - u'0')) % 97;
    } else if (isAsciiLetter(c)) {
      const int value = c.toUpper().unicode() - u'A' + 10;
      remainder = (remainder * 100 + value) % 97;
    } else {
      return false;
    }
  }
  return remainder == 1;
}

}  // namespace

bool isValidIban(QStringView iban) {
  if (iban.size() < 15 || iban.size() > 34) return false;
  if (!isAsciiLetter(iban[0]) || !isAsciiLetter(iban[1])) return false;
  if (!isAsciiDigit(iban[2]) || !isAsciiDigit(iban[3])) return false;
  return passesMod97(iban);
}

bool isValidCreditorReference(QStringView reference) {
  if (reference.size() < 5 || reference.size() > 25) return false;
  if (reference.first(2).compare(u"RF", Qt::CaseInsensitive) != 0) return false;
  if (!isAsciiDigit(reference[2]) || !isAsciiDigit(reference[3])) return false;
  return passesMod97(reference);
}

QString groupedByFour(QStringView text) {
  QString out;
  out.reserve(text.size() + text.size() / 4);
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (i > 0 && i % 4 == 0) out.append(u' ');
    out.append(text[i]);
  }
  return out;
}

QString compactIban(QStringView text) {
  QString out;
  out.reserve(text.size());
  for (QChar c : text) {
    if (c != u' ') out.append(c.toUpper());
  }
  return out;
}

}  // namespace pelmaro
