#include "logic/details/field_list.h"
#include "logic/details/payload_parsers.h"
#include "logic/details/percent_decoding.h"
#include "logic/details/phone_number.h"

namespace pelmaro::details {

using namespace Qt::StringLiterals;

std::optional<PayloadDetails> smsPayload(QStringView text) {
  QStringView rest = text.sliced(text.indexOf(u':') + 1);  // after "sms:" or "smsto:"
  QString body;
  if (const qsizetype mark = rest.indexOf(u'?'); mark >= 0) {
    // The URI form: "sms:+123?body=Hi%20there".
    body = queryValue(queryItems(rest.sliced(mark + 1)), u"body");
    rest = rest.first(mark);
  } else if (const qsizetype colon = rest.indexOf(u':'); colon >= 0) {
    // The older "SMSTO:+123:Hi there" form is not percent-encoded: a "%" in
    // the message is just a per cent sign.
    body = rest.sliced(colon + 1).toString();
    rest = rest.first(colon);
  }
  QStringList numbers;
  for (QStringView recipient : rest.split(u',')) {
    // ";via=..." names a gateway, not part of the number.
    if (const qsizetype semicolon = recipient.indexOf(u';'); semicolon >= 0) {
      recipient = recipient.first(semicolon);
    }
    const QString number = percentDecoded(recipient).trimmed();
    if (number.isEmpty()) continue;
    if (!isPlausiblePhoneNumber(number)) return std::nullopt;
    numbers.append(number);
  }
  FieldList fields;
  fields.addAll(u"number"_s, numbers);
  fields.add(u"body"_s, body);
  if (fields.isEmpty()) return std::nullopt;
  return fields.finish(u"sms"_s);
}

}  // namespace pelmaro::details
