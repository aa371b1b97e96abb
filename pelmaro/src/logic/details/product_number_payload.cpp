#include <algorithm>
#include <initializer_list>

#include "logic/details/field_list.h"
#include "logic/details/payload_parsers.h"

namespace pelmaro::details {

using namespace Qt::StringLiterals;

namespace {

// Where the GS1 member organisation that handed out a 13-digit number's
// company prefix sits, by the number's first three digits. Only the prefixes
// people meet most; the rest give no field rather than a guess. The names are
// data, shown as they are in every language, like the format names.
struct PrefixRange {
  int first;
  int last;
  QStringView area;
};

constexpr PrefixRange kPrefixAreas[] = {
    {0, 19, u"USA & Canada"},
    {20, 29, u"Restricted distribution"},
    {30, 39, u"USA & Canada"},
    {40, 49, u"Restricted distribution"},
    {60, 139, u"USA & Canada"},
    {200, 299, u"Restricted distribution"},
    {300, 379, u"France"},
    {400, 440, u"Germany"},
    {450, 459, u"Japan"},
    {460, 469, u"Russia"},
    {471, 471, u"Taiwan"},
    {489, 489, u"Hong Kong"},
    {490, 499, u"Japan"},
    {500, 509, u"United Kingdom"},
    {520, 521, u"Greece"},
    {539, 539, u"Ireland"},
    {540, 549, u"Belgium & Luxembourg"},
    {560, 560, u"Portugal"},
    {570, 579, u"Denmark"},
    {590, 590, u"Poland"},
    {599, 599, u"Hungary"},
    {640, 649, u"Finland"},
    {690, 699, u"China"},
    {700, 709, u"Norway"},
    {729, 729, u"Israel"},
    {730, 739, u"Sweden"},
    {750, 750, u"Mexico"},
    {754, 755, u"Canada"},
    {760, 769, u"Switzerland & Liechtenstein"},
    {779, 779, u"Argentina"},
    {789, 790, u"Brazil"},
    {800, 839, u"Italy"},
    {840, 849, u"Spain"},
    {859, 859, u"Czech Republic"},
    {869, 869, u"Turkey"},
    {870, 879, u"Netherlands"},
    {880, 880, u"South Korea"},
    {885, 885, u"Thailand"},
    {888, 888, u"Singapore"},
    {890, 890, u"India"},
    {893, 893, u"Vietnam"},
    {899, 899, u"Indonesia"},
    {900, 919, u"Austria"},
    {930, 939, u"Australia"},
    {940, 949, u"New Zealand"},
    {955, 955, u"Malaysia"},
    {977, 977, u"Serial publications (ISSN)"},
    {978, 979, u"Bookland (ISBN)"},
};

QString prefixArea(QStringView gtin13) {
  const int prefix = gtin13.first(3).toInt();
  for (const PrefixRange& range : kPrefixAreas) {
    if (prefix >= range.first && prefix <= range.last) return range.area.toString();
  }
  return {};
}

// The digits in the groups printed under the bars, so the field reads like
// the label on the pack.
QString grouped(QStringView digits, std::initializer_list<int> sizes) {
  QString out;
  qsizetype at = 0;
  for (int size : sizes) {
    if (!out.isEmpty()) out.append(u' ');
    out.append(digits.sliced(at, size));
    at += size;
  }
  return out;
}

// A UPC-E number zero-suppressed back to the UPC-A it stands for; its check
// digit is the UPC-A's.
QString expandedUpcE(QStringView upcE) {
  const QStringView d = upcE.sliced(1, 6);
  QString upcA(upcE[0]);
  switch (d[5].unicode()) {
    case u'0':
    case u'1':
    case u'2':
      upcA.append(d.first(2)).append(d[5]).append(u"0000").append(d.sliced(2, 3));
      break;
    case u'3':
      upcA.append(d.first(3)).append(u"00000").append(d.sliced(3, 2));
      break;
    case u'4':
      upcA.append(d.first(4)).append(u"00000").append(d[4]);
      break;
    default:
      upcA.append(d.first(5)).append(u"0000").append(d[5]);
      break;
  }
  return upcA.append(upcE[7]);
}

}  // namespace

bool isAsciiDigits(QStringView text) {
  if (text.isEmpty()) return false;
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool hasValidGs1CheckDigit(QStringView digits) {
  if (digits.size() < 2 || !isAsciiDigits(digits)) return false;
  // Weights 3, 1, 3 ... run from the digit next to the check digit, so every
  // length shares one rule.
  int sum = 0, weight = 3;
  for (qsizetype i = digits.size() - 2; i >= 0; --i) {
    sum += (digits[i].unicode() - u'0') * weight;
    weight = 4 - weight;
  }
  return (10 - sum % 10) % 10 == digits.back().unicode() - u'0';
}

std::optional<PayloadDetails> productNumberPayload(QStringView text, CodeFormat format) {
  // The reader gives a 2- or 5-digit add-on after a space.
  QStringView number = text, addOn;
  if (const qsizetype space = text.indexOf(u' '); space >= 0) {
    number = text.first(space);
    addOn = text.sliced(space + 1);
    if ((addOn.size() != 2 && addOn.size() != 5) || !isAsciiDigits(addOn)) return std::nullopt;
  }
  qsizetype expected = 0;
  switch (format) {
    case CodeFormat::ean13:
      expected = 13;
      break;
    case CodeFormat::upcA:
      expected = 12;
      break;
    case CodeFormat::ean8:
    case CodeFormat::upcE:
      expected = 8;
      break;
    default:
      return std::nullopt;
  }
  if (number.size() != expected || !isAsciiDigits(number)) return std::nullopt;

  QString shown, gtin13;
  switch (format) {
    case CodeFormat::ean13:
      if (!hasValidGs1CheckDigit(number)) return std::nullopt;
      shown = grouped(number, {1, 6, 6});
      gtin13 = number.toString();
      break;
    case CodeFormat::ean8:
      if (!hasValidGs1CheckDigit(number)) return std::nullopt;
      shown = grouped(number, {4, 4});
      break;
    case CodeFormat::upcA:
      if (!hasValidGs1CheckDigit(number)) return std::nullopt;
      shown = grouped(number, {1, 5, 5, 1});
      gtin13 = u'0' + number.toString();
      break;
    default:
      // Only number systems 0 and 1 can be zero-suppressed.
      if (number[0] != u'0' && number[0] != u'1') return std::nullopt;
      if (!hasValidGs1CheckDigit(expandedUpcE(number))) return std::nullopt;
      shown = grouped(number, {1, 6, 1});
      break;
  }

  FieldList fields;
  fields.add(u"gtin"_s, shown);
  fields.add(u"checkDigit"_s, number.last(1).toString());
  fields.add(u"addOn"_s, addOn.toString());
  if (!gtin13.isEmpty()) {
    fields.add(u"prefix"_s, prefixArea(gtin13));
    // 979-0 is the music (ISMN) block of Bookland, not a book number.
    if (gtin13.startsWith(u"978"_s) || (gtin13.startsWith(u"979"_s) && gtin13[3] != u'0')) {
      fields.add(u"isbn"_s, gtin13);
    }
  }
  return fields.finish(u"product"_s);
}

}  // namespace pelmaro::details
