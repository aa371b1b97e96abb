#include "logic/details/field_list.h"
#include "logic/details/payload_parsers.h"
#include "logic/details/percent_decoding.h"
#include "logic/details/phone_number.h"

namespace pelmaro::details {

using namespace Qt::StringLiterals;

std::optional<PayloadDetails> telPayload(QStringView text) {
  // Kept as written, "+49 (30) 1234-567" included: the grouping helps people
  // read the number back, and diallers ignore it.
  const QString number = percentDecoded(text.sliced(4)).trimmed();  // after "tel:"
  if (!isPlausiblePhoneNumber(number)) return std::nullopt;
  FieldList fields;
  fields.add(u"number"_s, number);
  return fields.finish(u"phone"_s);
}

}  // namespace pelmaro::details
