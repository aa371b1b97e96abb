#include "logic/details/calendar_time.h"

#include <QDate>
#include <QTime>

#include "logic/details/payload_parsers.h"

namespace pelmaro::details {
namespace {

QString basicToExtended(QStringView value) {
  if (value.size() < 8 || !isAsciiDigits(value.first(8))) return {};
  const QDate date(value.first(4).toInt(), value.sliced(4, 2).toInt(), value.sliced(6, 2).toInt());
  if (!date.isValid()) return {};
  QString out = date.toString(Qt::ISODate);
  if (value.size() == 8) return out;
  QStringView rest = value.sliced(8);
  if (rest.size() < 7 || (rest[0] != u'T' && rest[0] != u't') ||
      !isAsciiDigits(rest.sliced(1, 6))) {
    return {};
  }
  const QTime time(rest.sliced(1, 2).toInt(), rest.sliced(3, 2).toInt(), rest.sliced(5, 2).toInt());
  // 24:00:00 is not valid in QTime, and a leap second is not either; both
  // are rare enough that showing them as written is fine.
  if (!time.isValid()) return {};
  out += u'T' + time.toString(Qt::ISODate);
  rest = rest.sliced(7);
  if (rest.isEmpty()) return out;
  if (rest.size() == 1 && (rest[0] == u'Z' || rest[0] == u'z')) return out + u'Z';
  return {};
}

}  // namespace

QString isoTime(QStringView value, QStringView zone) {
  const QStringView trimmed = value.trimmed();
  QString out = basicToExtended(trimmed);
  if (out.isEmpty()) out = trimmed.toString();
  if (!zone.isEmpty() && !out.isEmpty() && !out.endsWith(u'Z')) {
    out += u" [";
    out += zone;
    out += u']';
  }
  return out;
}

}  // namespace pelmaro::details
