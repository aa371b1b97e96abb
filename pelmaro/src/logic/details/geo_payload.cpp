#include "logic/details/field_list.h"
#include "logic/details/payload_parsers.h"
#include "logic/details/percent_decoding.h"

namespace pelmaro::details {

using namespace Qt::StringLiterals;

namespace {

std::optional<double> coordinate(QStringView text, double limit) {
  // Plain decimals only: toDouble would also take "1e2", "inf" and "nan",
  // which no map app writes and which would slip past the range check.
  qsizetype i = (!text.isEmpty() && (text[0] == u'+' || text[0] == u'-')) ? 1 : 0;
  qsizetype digits = 0, fraction = -1;
  for (; i < text.size(); ++i) {
    if (text[i] >= u'0' && text[i] <= u'9') {
      ++digits;
      if (fraction >= 0) ++fraction;
    } else if (text[i] == u'.' && fraction < 0 && digits > 0) {
      fraction = 0;
    } else {
      return std::nullopt;
    }
  }
  if (digits == 0 || digits > 30 || fraction == 0) return std::nullopt;
  const double value = text.toDouble();
  if (value < -limit || value > limit) return std::nullopt;
  return value;
}

}  // namespace

std::optional<PayloadDetails> geoPayload(QStringView text) {
  QStringView rest = text.sliced(4);  // after "geo:"
  QStringView query;
  if (const qsizetype mark = rest.indexOf(u'?'); mark >= 0) {
    query = rest.sliced(mark + 1);
    rest = rest.first(mark);
  }
  // Parameters such as ";crs=wgs84;u=35" refine the point; the point stays.
  if (const qsizetype semicolon = rest.indexOf(u';'); semicolon >= 0) {
    rest = rest.first(semicolon);
  }
  const QList<QStringView> parts = rest.split(u',');
  if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
  const QStringView latitude = parts[0].trimmed(), longitude = parts[1].trimmed();
  if (!coordinate(latitude, 90) || !coordinate(longitude, 180)) return std::nullopt;
  const QStringView altitude = parts.size() == 3 ? parts[2].trimmed() : QStringView();
  if (!altitude.isEmpty() && !coordinate(altitude, 1e9)) return std::nullopt;

  FieldList fields;
  fields.add(u"latitude"_s, latitude.toString());
  fields.add(u"longitude"_s, longitude.toString());
  fields.add(u"altitude"_s, altitude.toString());
  // Map apps write the search as a form would, "Main+Street", so '+' is a
  // space here unlike in the other URIs.
  fields.add(u"query"_s, queryValue(queryItems(query, true), u"q").trimmed());
  return fields.finish(u"geo"_s);
}

}  // namespace pelmaro::details
