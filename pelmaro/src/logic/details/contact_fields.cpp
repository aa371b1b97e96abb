#include "logic/details/contact_fields.h"

#include "logic/details/calendar_time.h"
#include "logic/details/field_list.h"

namespace pelmaro::details {

using namespace Qt::StringLiterals;

std::optional<PayloadDetails> contactDetails(const Contact& contact) {
  FieldList fields;
  fields.add(u"name"_s, contact.name);
  fields.add(u"organisation"_s, contact.organisation);
  fields.add(u"title"_s, contact.title);
  fields.addAll(u"phone"_s, contact.phones);
  fields.addAll(u"email"_s, contact.emails);
  fields.addAll(u"address"_s, contact.addresses);
  fields.addAll(u"url"_s, contact.urls);
  fields.add(u"birthday"_s, isoTime(contact.birthday));
  fields.add(u"note"_s, contact.note);
  if (fields.isEmpty()) return std::nullopt;
  return fields.finish(u"contact"_s);
}

QString joinedNonEmpty(const QStringList& parts) {
  QStringList kept;
  for (const QString& part : parts) {
    const QString trimmed = part.trimmed();
    if (!trimmed.isEmpty()) kept.append(trimmed);
  }
  return kept.join(u", ");
}

}  // namespace pelmaro::details
