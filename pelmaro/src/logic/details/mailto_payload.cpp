/*
 * Reads two notations for a prepared e-mail, a mailto: link and a MATMSG: text, into the same
 * "email" fields. The link is cut at its first question mark into a recipient part and query
 * items, while MATMSG is a run of key:value entries ended by semicolons. Both parsers cut off a
 * seven-character prefix unchecked, so the caller must have matched it already.
 */
#include "logic/details/escaped_text.h"
#include "logic/details/field_list.h"
#include "logic/details/payload_parsers.h"
#include "logic/details/percent_decoding.h"

namespace pelmaro::details {

using namespace Qt::StringLiterals;

namespace {

QStringList addresses(const QStringList& lists) {
  QStringList found;
  for (const QString& list : lists) {
    for (QStringView address : QStringView(list).split(u',')) {
      if (!address.trimmed().isEmpty()) found.append(address.trimmed().toString());
    }
  }
  return found;
}

}  // namespace

std::optional<PayloadDetails> mailtoPayload(QStringView text) {
  QStringView rest = text.sliced(7);  // after "mailto:"
  QList<QueryItem> query;
  if (const qsizetype mark = rest.indexOf(u'?'); mark >= 0) {
    // '+' stays a plus: it is common in addresses ("me+tag@example.com").
    query = queryItems(rest.sliced(mark + 1));
    rest = rest.first(mark);
  }
  FieldList fields;
  fields.addAll(u"to"_s, addresses(QStringList{percentDecoded(rest)} + queryValues(query, u"to")));
  fields.addAll(u"cc"_s, addresses(queryValues(query, u"cc")));
  fields.addAll(u"bcc"_s, addresses(queryValues(query, u"bcc")));
  fields.add(u"subject"_s, queryValue(query, u"subject"));
  fields.add(u"body"_s, queryValue(query, u"body"));
  if (fields.isEmpty()) return std::nullopt;
  return fields.finish(u"email"_s);
}

std::optional<PayloadDetails> matmsgPayload(QStringView text) {
  QString to, subject, body;
  for (QStringView entry : splitUnescaped(text.sliced(7), u';')) {  // after "MATMSG:"
    const qsizetype colon = entry.indexOf(u':');
    // Skips entries with no colon or nothing before it, such as the empty piece left by the
    // closing ";;".
    if (colon <= 0) continue;
    const QStringView key = entry.first(colon).trimmed();
    const QString value = withoutBackslashes(entry.sliced(colon + 1));
    // A repeated key only fills a slot that is still empty.
    const auto keep = [&](QString& slot) {
      if (slot.isEmpty()) slot = value;
    };
    if (key.compare(u"TO", Qt::CaseInsensitive) == 0)
      keep(to);
    else if (key.compare(u"SUB", Qt::CaseInsensitive) == 0)
      keep(subject);
    else if (key.compare(u"BODY", Qt::CaseInsensitive) == 0)
      keep(body);
  }
  FieldList fields;
  fields.addAll(u"to"_s, addresses({to}));
  fields.add(u"subject"_s, subject);
  fields.add(u"body"_s, body);
  if (fields.isEmpty()) return std::nullopt;
  return fields.finish(u"email"_s);
}

}  // namespace pelmaro::details
