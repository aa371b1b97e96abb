#include <QDate>
#include <algorithm>

#include "logic/details/field_list.h"
#include "logic/details/payload_parsers.h"

namespace pelmaro::details {

using namespace Qt::StringLiterals;

namespace {

// The fixed layout of IATA's bar-coded boarding pass (BCBP). The first leg
// starts after the passenger's 23 characters; each leg's 37 fixed characters
// end in the size of the optional data that follows them, so the next leg
// starts after that.
constexpr qsizetype kFirstLeg = 23;
constexpr qsizetype kLegSize = 37;

struct LegField {
  qsizetype at;
  qsizetype size;
};
constexpr LegField kBookingReference{0, 7};
constexpr LegField kOrigin{7, 3};
constexpr LegField kDestination{10, 3};
constexpr LegField kCarrier{13, 3};
constexpr LegField kFlightNumber{16, 5};
constexpr LegField kDayOfYear{21, 3};
constexpr LegField kCabin{24, 1};
constexpr LegField kSeat{25, 4};
constexpr LegField kSequence{29, 5};
constexpr LegField kOptionalSize{35, 2};

bool isAirportCode(QStringView code) {
  return std::all_of(code.begin(), code.end(), [](QChar c) { return c >= u'A' && c <= u'Z'; });
}

bool isHexDigit(QChar c) {
  return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

// Seats and sequence numbers are zero-padded to their width: "001A" is 1A.
QString withoutLeadingZeros(QStringView text) {
  text = text.trimmed();
  while (text.size() > 1 && text.front() == u'0') text = text.sliced(1);
  return text.toString();
}

// The pass gives the day of the year but not the year, so the day is placed
// in `thisYear`; day 366 can only be the last day of a leap year.
std::optional<QString> monthAndDay(QStringView dayOfYear, int thisYear) {
  if (!isAsciiDigits(dayOfYear)) return std::nullopt;
  const int day = dayOfYear.toInt();
  if (day < 1 || day > 366) return std::nullopt;
  const QDate date = day == 366 ? QDate(thisYear, 12, 31) : QDate(thisYear, 1, 1).addDays(day - 1);
  return date.toString(u"--MM-dd"_s);
}

// Adds the leg that starts at `start` and gives where the next one starts.
// `bookingReference` is the first leg's, which the pass lists before the
// legs; a later leg booked under another reference shows its own.
std::optional<qsizetype> addLeg(FieldList& fields, QStringView text, qsizetype start, int thisYear,
                                QString& bookingReference) {
  if (text.size() < start + kLegSize) return std::nullopt;
  const QStringView leg = text.sliced(start, kLegSize);
  const auto item = [&](LegField field) { return leg.sliced(field.at, field.size); };

  const QStringView origin = item(kOrigin), destination = item(kDestination);
  if (!isAirportCode(origin) || !isAirportCode(destination)) return std::nullopt;
  const std::optional<QString> date = monthAndDay(item(kDayOfYear), thisYear);
  if (!date) return std::nullopt;
  const QStringView sizeDigits = item(kOptionalSize);
  if (!std::all_of(sizeDigits.begin(), sizeDigits.end(), isHexDigit)) return std::nullopt;
  const qsizetype end = start + kLegSize + sizeDigits.toInt(nullptr, 16);
  if (end > text.size()) return std::nullopt;

  const QString reference = item(kBookingReference).trimmed().toString();
  const bool firstLeg = start == kFirstLeg;
  if (firstLeg) {
    bookingReference = reference;
    fields.add(u"bookingReference"_s, reference);
  }
  const QString carrier = item(kCarrier).trimmed().toString();
  const QString number = withoutLeadingZeros(item(kFlightNumber));
  fields.add(u"origin"_s, origin.toString());
  fields.add(u"destination"_s, destination.toString());
  fields.add(u"carrier"_s, carrier);
  // A space keeps designators that end in a digit clear of the number:
  // "U2 1234", not "U21234".
  if (!number.isEmpty()) fields.add(u"flight"_s, (carrier + u' ' + number).trimmed());
  fields.add(u"date"_s, *date);
  fields.add(u"cabin"_s, item(kCabin).trimmed().toString());
  fields.add(u"seat"_s, withoutLeadingZeros(item(kSeat)));
  fields.add(u"sequence"_s, withoutLeadingZeros(item(kSequence)));
  if (!firstLeg && reference != bookingReference) fields.add(u"bookingReference"_s, reference);
  return end;
}

}  // namespace

std::optional<PayloadDetails> boardingPassPayload(QStringView text, int thisYear) {
  if (text.size() < kFirstLeg + kLegSize || text[0] != u'M') return std::nullopt;
  const int legCount = text[1].unicode() - u'0';
  if (legCount < 1 || legCount > 4) return std::nullopt;
  const QString passenger = text.sliced(2, 20).trimmed().toString();
  if (passenger.isEmpty()) return std::nullopt;

  FieldList fields;
  fields.add(u"passenger"_s, passenger);
  QString bookingReference;
  qsizetype start = kFirstLeg;
  for (int n = 0; n < legCount; ++n) {
    const std::optional<qsizetype> next = addLeg(fields, text, start, thisYear, bookingReference);
    if (!next) return std::nullopt;
    start = *next;
  }
  // What follows the legs is the airline's security data, of no use here.
  return fields.finish(u"boarding-pass"_s);
}

}  // namespace pelmaro::details
