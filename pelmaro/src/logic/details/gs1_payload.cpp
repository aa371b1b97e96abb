#include <QDate>
#include <algorithm>
#include <cstdint>

#include "logic/details/field_list.h"
#include "logic/details/payload_parsers.h"

namespace pelmaro::details {

using namespace Qt::StringLiterals;

namespace {

// FNC1 as the reader hands it over: it ends a field whose length varies.
constexpr QChar kGroupSeparator(0x1D);

enum class Charset : std::uint8_t { numeric, printable };

// How a field's value is shown. Every kind is also checked: a wrong check
// digit or a date that does not exist makes the whole string malformed.
enum class Shape : std::uint8_t {
  asWritten,
  checked,         // digits ending in a GS1 check digit
  date,            // YYMMDD, shown as an ISO date
  decimal,         // the AI's last digit places the decimal point
  count,           // leading zeros dropped
  currencyAmount,  // ISO 4217 numeric code, then a decimal amount
};

// The application identifiers from `first` to `last`, all of the same length.
// Families whose fourth digit places a decimal point list only their first
// three digits and set `maxDecimals`.
struct Ai {
  QStringView first;
  QStringView last;
  quint8 minSize;
  quint8 maxSize;
  Charset charset;
  Shape shape = Shape::asWritten;
  QStringView key = {};  // empty: shown under "ai" as "(AI) value"
  qint8 maxDecimals = -1;

  bool hasDecimalDigit() const { return maxDecimals >= 0; }
  qsizetype size() const { return first.size() + (hasDecimalDigit() ? 1 : 0); }
};

using enum Charset;
using enum Shape;

// Lengths as GS1 publishes them. Identifiers are
// prefix-free, so the first row that matches is the only one.
constexpr Ai kAis[] = {
    {u"00", u"00", 18, 18, numeric, checked, u"sscc"},
    {u"01", u"01", 14, 14, numeric, checked, u"gtin"},
    {u"02", u"02", 14, 14, numeric, checked, u"content"},
    {u"03", u"03", 14, 14, numeric, checked},
    {u"10", u"10", 1, 20, printable, asWritten, u"batch"},
    {u"11", u"11", 6, 6, numeric, date, u"productionDate"},
    {u"12", u"12", 6, 6, numeric, date},
    {u"13", u"13", 6, 6, numeric, date, u"packagingDate"},
    {u"15", u"15", 6, 6, numeric, date, u"bestBefore"},
    {u"16", u"16", 6, 6, numeric, date, u"sellBy"},
    {u"17", u"17", 6, 6, numeric, date, u"expiry"},
    {u"20", u"20", 2, 2, numeric, asWritten, u"variant"},
    {u"21", u"21", 1, 20, printable, asWritten, u"serial"},
    {u"22", u"22", 1, 20, printable},
    {u"235", u"235", 1, 28, printable},
    {u"240", u"241", 1, 30, printable},
    {u"242", u"242", 1, 6, numeric},
    {u"243", u"243", 1, 20, printable},
    {u"250", u"251", 1, 30, printable},
    {u"253", u"253", 13, 30, printable},
    {u"254", u"254", 1, 20, printable},
    {u"255", u"255", 13, 25, numeric},
    {u"30", u"30", 1, 8, numeric, count, u"quantity"},
    {u"310", u"310", 6, 6, numeric, decimal, u"netWeightKg", 5},
    {u"311", u"314", 6, 6, numeric, asWritten, {}, 5},
    {u"315", u"315", 6, 6, numeric, decimal, u"netVolumeL", 5},
    {u"316", u"316", 6, 6, numeric, asWritten, {}, 5},
    {u"320", u"329", 6, 6, numeric, asWritten, {}, 5},
    {u"330", u"337", 6, 6, numeric, asWritten, {}, 5},
    {u"340", u"349", 6, 6, numeric, asWritten, {}, 5},
    {u"350", u"357", 6, 6, numeric, asWritten, {}, 5},
    {u"360", u"369", 6, 6, numeric, asWritten, {}, 5},
    {u"37", u"37", 1, 8, numeric, count, u"quantity"},
    {u"390", u"390", 1, 15, numeric, asWritten, {}, 9},
    {u"391", u"391", 4, 18, numeric, asWritten, {}, 9},
    {u"392", u"392", 1, 15, numeric, decimal, u"price", 9},
    {u"393", u"393", 4, 18, numeric, currencyAmount, u"priceWithCurrency", 9},
    {u"394", u"394", 4, 4, numeric, asWritten, {}, 3},
    {u"395", u"395", 6, 6, numeric, asWritten, {}, 6},
    {u"400", u"400", 1, 30, printable, asWritten, u"orderNumber"},
    {u"401", u"401", 1, 30, printable},
    {u"402", u"402", 17, 17, numeric, checked},
    {u"403", u"403", 1, 30, printable},
    {u"410", u"410", 13, 13, numeric, checked, u"shipTo"},
    {u"411", u"417", 13, 13, numeric, checked},
    {u"420", u"420", 1, 20, printable},
    {u"421", u"421", 4, 12, printable},
    {u"422", u"422", 3, 3, numeric, asWritten, u"countryOfOrigin"},
    {u"423", u"423", 3, 15, numeric},
    {u"424", u"424", 3, 3, numeric},
    {u"425", u"425", 3, 15, numeric},
    {u"426", u"426", 3, 3, numeric},
    {u"427", u"427", 1, 3, printable},
    {u"7001", u"7001", 13, 13, numeric},
    {u"7002", u"7002", 1, 30, printable},
    {u"7003", u"7003", 10, 10, numeric},
    {u"7004", u"7004", 1, 4, numeric},
    {u"7005", u"7005", 1, 12, printable},
    {u"7006", u"7006", 6, 6, numeric, date},
    {u"7007", u"7007", 6, 12, numeric},
    {u"7008", u"7008", 1, 3, printable},
    {u"7009", u"7009", 1, 10, printable},
    {u"7010", u"7010", 1, 2, printable},
    {u"7020", u"7022", 1, 20, printable},
    {u"7023", u"7023", 1, 30, printable},
    {u"7040", u"7040", 4, 4, printable},
    {u"710", u"715", 1, 20, printable},
    {u"7240", u"7240", 1, 20, printable},
    {u"8001", u"8001", 14, 14, numeric},
    {u"8002", u"8002", 1, 20, printable},
    {u"8003", u"8003", 15, 30, printable},
    {u"8004", u"8004", 1, 30, printable},
    {u"8005", u"8005", 6, 6, numeric},
    {u"8006", u"8006", 18, 18, numeric},
    {u"8007", u"8007", 1, 34, printable},
    {u"8008", u"8008", 8, 12, numeric},
    {u"8009", u"8009", 1, 50, printable},
    {u"8010", u"8010", 1, 30, printable},
    {u"8011", u"8011", 1, 12, numeric},
    {u"8012", u"8012", 1, 20, printable},
    {u"8013", u"8013", 1, 25, printable},
    {u"8017", u"8018", 18, 18, numeric, checked},
    {u"8019", u"8019", 1, 10, numeric},
    {u"8020", u"8020", 1, 25, printable},
    {u"8026", u"8026", 18, 18, numeric},
    {u"8110", u"8110", 1, 70, printable},
    {u"8111", u"8111", 4, 4, numeric},
    {u"8112", u"8112", 1, 70, printable},
    {u"8200", u"8200", 1, 70, printable, asWritten, u"url"},
    {u"90", u"90", 1, 30, printable},
    {u"91", u"99", 1, 90, printable},
};

const Ai* aiAt(QStringView text) {
  for (const Ai& ai : kAis) {
    if (text.size() < ai.size()) continue;
    const QStringView code = text.first(ai.first.size());
    if (code >= ai.first && code <= ai.last) {
      if (!ai.hasDecimalDigit()) return &ai;
      const int decimals = text[ai.first.size()].unicode() - u'0';
      return decimals >= 0 && decimals <= ai.maxDecimals ? &ai : nullptr;
    }
  }
  return nullptr;
}

// GS1's character set 82: printable ASCII without the space and the few
// marks that mean something to the systems that read these strings.
bool isGs1TextCharacter(QChar c) {
  if (c < u'!' || c > u'~') return false;
  return !QStringView(u"#$@[\\]^`{|}~").contains(c);
}

bool fits(const Ai& ai, QStringView value) {
  if (value.size() < ai.minSize || value.size() > ai.maxSize) return false;
  if (ai.charset == numeric) return isAsciiDigits(value);
  return std::all_of(value.begin(), value.end(), isGs1TextCharacter);
}

// A year given by its last two digits lies within 49 years before and 50
// years after this one, as GS1 reckons it.
int fullYear(int twoDigits, int thisYear) {
  const int century = thisYear - thisYear % 100;
  const int difference = twoDigits - thisYear % 100;
  if (difference >= 51) return century - 100 + twoDigits;
  if (difference <= -50) return century + 100 + twoDigits;
  return century + twoDigits;
}

// "250630" -> "2025-06-30"; day 00 stands for the month's last day.
std::optional<QString> isoDate(QStringView yymmdd, int thisYear) {
  const int year = fullYear(yymmdd.first(2).toInt(), thisYear);
  const int month = yymmdd.sliced(2, 2).toInt();
  int day = yymmdd.sliced(4, 2).toInt();
  if (month < 1 || month > 12) return std::nullopt;
  const int daysInMonth = QDate(year, month, 1).daysInMonth();
  if (day == 0) day = daysInMonth;
  if (day > daysInMonth) return std::nullopt;
  return QDate(year, month, day).toString(Qt::ISODate);
}

// "000125" with 3 decimals -> "0.125": the digits are a fixed-width number,
// so zeros that only pad it are left out.
QString withDecimals(QStringView digits, int decimals) {
  QString padded = digits.toString();
  if (padded.size() <= decimals) padded.prepend(QString(decimals + 1 - padded.size(), u'0'));
  QStringView whole = QStringView(padded).first(padded.size() - decimals);
  while (whole.size() > 1 && whole.front() == u'0') whole = whole.sliced(1);
  QString shown = whole.toString();
  if (decimals > 0) shown.append(u'.').append(QStringView(padded).last(decimals));
  return shown;
}

struct Element {
  const Ai* ai;
  QStringView code;  // the identifier as written, decimal digit included
  QStringView value;
};

// Checks a field against its identifier and adds it. False for a field that
// breaks its identifier's rules.
bool addElement(FieldList& fields, const Element& element, int thisYear) {
  const Ai& ai = *element.ai;
  const QStringView value = element.value;
  if (!fits(ai, value)) return false;
  const int decimals = ai.hasDecimalDigit() ? element.code.back().unicode() - u'0' : 0;
  QString shown = value.toString();
  switch (ai.shape) {
    case asWritten:
      break;
    case checked:
      if (!hasValidGs1CheckDigit(value)) return false;
      break;
    case date:
      if (const auto iso = isoDate(value, thisYear)) {
        shown = *iso;
      } else {
        return false;
      }
      break;
    case decimal:
      shown = withDecimals(value, decimals);
      break;
    case count:
      shown = withDecimals(value, 0);
      break;
    case currencyAmount:
      shown =
          value.first(3).toString().append(u' ').append(withDecimals(value.sliced(3), decimals));
      break;
  }
  // A generic line keeps the value exactly as the code has it: without a
  // name of its own, the number is all a reader has to look it up by.
  if (ai.key.isEmpty()) {
    fields.add(u"ai"_s, QString(u'(').append(element.code).append(u") ").append(value));
  } else {
    fields.add(ai.key.toString(), shown);
  }
  return true;
}

// The string as the symbol carries it: fixed-length fields follow each other
// directly, and a separator ends each field whose length varies.
std::optional<PayloadDetails> fromElementString(QStringView rest, int thisYear) {
  // A leading FNC1 is how the symbol says "GS1"; some readers pass it on.
  if (rest.startsWith(kGroupSeparator)) rest = rest.sliced(1);
  if (rest.isEmpty()) return std::nullopt;
  FieldList fields;
  while (!rest.isEmpty()) {
    const Ai* ai = aiAt(rest);
    if (!ai) return std::nullopt;
    const QStringView code = rest.first(ai->size());
    rest = rest.sliced(ai->size());
    qsizetype size = ai->minSize;
    if (ai->minSize != ai->maxSize) {
      size = rest.indexOf(kGroupSeparator);
      if (size < 0) size = rest.size();
    }
    if (size > rest.size()) return std::nullopt;
    if (!addElement(fields, {ai, code, rest.first(size)}, thisYear)) return std::nullopt;
    rest = rest.sliced(size);
    // A separator is tolerated after any field, needed or not.
    if (rest.startsWith(kGroupSeparator)) rest = rest.sliced(1);
  }
  return fields.finish(u"gs1"_s);
}

// "(01)09501101530003(17)250630": where the brackets say where fields start,
// a "(" that does not open an identifier belongs to the value.
qsizetype nextIdentifier(QStringView text, qsizetype from) {
  for (qsizetype open = text.indexOf(u'(', from); open >= 0; open = text.indexOf(u'(', open + 1)) {
    // Only the few characters after the "(" are looked at, so a text full of
    // brackets still takes one pass.
    qsizetype close = open + 1;
    while (close < text.size() && close - open <= 4 && text[close] >= u'0' && text[close] <= u'9') {
      ++close;
    }
    const qsizetype digits = close - open - 1;
    if (digits >= 2 && digits <= 4 && close < text.size() && text[close] == u')') return open;
  }
  return -1;
}

std::optional<PayloadDetails> fromBracketedForm(QStringView text, int thisYear) {
  FieldList fields;
  qsizetype at = 0;
  while (at < text.size()) {
    if (nextIdentifier(text, at) != at) return std::nullopt;
    const qsizetype close = text.indexOf(u')', at);
    const QStringView code = text.sliced(at + 1, close - at - 1);
    const Ai* ai = aiAt(code);
    if (!ai || ai->size() != code.size()) return std::nullopt;
    qsizetype end = nextIdentifier(text, close + 1);
    if (end < 0) end = text.size();
    const QStringView value = text.sliced(close + 1, end - close - 1);
    if (!addElement(fields, {ai, code, value}, thisYear)) return std::nullopt;
    at = end;
  }
  if (fields.isEmpty()) return std::nullopt;
  return fields.finish(u"gs1"_s);
}

}  // namespace

std::optional<PayloadDetails> gs1Payload(QStringView text, int thisYear) {
  if (text.startsWith(u'(')) return fromBracketedForm(text, thisYear);
  return fromElementString(text, thisYear);
}

}  // namespace pelmaro::details
