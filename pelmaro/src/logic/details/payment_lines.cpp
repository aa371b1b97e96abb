#include "logic/details/payment_lines.h"

#include "logic/details/payload_parsers.h"

namespace pelmaro::details {
QStringList paymentLines(QStringView text) {
  QStringList lines;
  for (QStringView line : text.split(u'\n')) lines.append(line.trimmed().toString());
  while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

std::optional<QString> normalizedAmount(QStringView text, bool allowZero) {
  const qsizetype dot = text.indexOf(u'.');
  QStringView units = dot < 0 ? text : text.first(dot);
  const QStringView cents = dot < 0 ? QStringView() : text.sliced(dot + 1);
  if (units.isEmpty() || units.size() > 9 || !isAsciiDigits(units)) return std::nullopt;
  if ((dot >= 0 && cents.isEmpty()) || cents.size() > 2 ||
      (!cents.isEmpty() && !isAsciiDigits(cents)))
    return std::nullopt;
  while (units.size() > 1 && units[0] == u'0') units = units.sliced(1);
  QString out = units.toString() + u'.' + cents.toString();
  while (out.size() - out.indexOf(u'.') < 3) out.append(u'0');
  if (!allowZero && out.count(u'0') + 1 == out.size()) return std::nullopt;
  return out;
}

}  // namespace pelmaro::details
