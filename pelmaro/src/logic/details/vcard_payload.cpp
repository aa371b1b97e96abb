#include "logic/details/contact_fields.h"
#include "logic/details/content_lines.h"
#include "logic/details/payload_parsers.h"

namespace pelmaro::details {
namespace {

QString joinedWithSpaces(const QStringList& parts) {
  QStringList kept;
  for (const QString& part : parts) {
    if (!part.trimmed().isEmpty()) kept.append(part.trimmed());
  }
  return kept.join(u' ');
}

// N is family; given; additional; prefixes; suffixes. Shown in the order it
// is spoken, which is what FN would have said had the writer filled it in.
QString nameFromComponents(const QStringList& parts) {
  const auto part = [&](qsizetype i) { return i < parts.size() ? parts[i] : QString(); };
  return joinedWithSpaces({part(3), part(1), part(2), part(0), part(4)});
}

// vCard 4.0 may give a phone as a tel: URI; the number is what people dial.
QString phoneNumber(const QString& value) {
  if (value.startsWith(u"tel:", Qt::CaseInsensitive)) return value.sliced(4).trimmed();
  return value.trimmed();
}

}  // namespace

std::optional<PayloadDetails> vcardPayload(QStringView text) {
  Contact contact;
  QString formattedName, structuredName;
  bool begun = false;
  for (const ContentLine& line : contentLines(text)) {
    const QString value = line.value.trimmed();
    if (line.name == u"BEGIN") {
      // A nested card (AGENT in 2.1) would otherwise mix two people.
      if (begun) break;
      begun = value.compare(u"VCARD", Qt::CaseInsensitive) == 0;
      if (!begun) return std::nullopt;
      continue;
    }
    if (!begun) return std::nullopt;
    if (line.name == u"END") break;
    if (line.name == u"FN") {
      if (formattedName.isEmpty()) formattedName = decodedText(line).trimmed();
    } else if (line.name == u"N") {
      if (structuredName.isEmpty()) structuredName = nameFromComponents(decodedComponents(line));
    } else if (line.name == u"ORG") {
      if (contact.organisation.isEmpty())
        contact.organisation = joinedNonEmpty(decodedComponents(line));
    } else if (line.name == u"TITLE") {
      if (contact.title.isEmpty()) contact.title = decodedText(line).trimmed();
    } else if (line.name == u"TEL") {
      contact.phones.append(phoneNumber(decodedText(line)));
    } else if (line.name == u"EMAIL") {
      contact.emails.append(decodedText(line).trimmed());
    } else if (line.name == u"ADR") {
      // Kept in the card's order (PO box, extended, street, locality, region,
      // postcode, country): countries disagree on where the postcode goes.
      contact.addresses.append(joinedNonEmpty(decodedComponents(line)));
    } else if (line.name == u"URL") {
      contact.urls.append(decodedText(line).trimmed());
    } else if (line.name == u"BDAY") {
      if (contact.birthday.isEmpty()) contact.birthday = decodedText(line).trimmed();
    } else if (line.name == u"NOTE") {
      if (contact.note.isEmpty()) contact.note = decodedText(line).trimmed();
    }
  }
  if (!begun) return std::nullopt;
  contact.name = formattedName.isEmpty() ? structuredName : formattedName;
  return contactDetails(contact);
}

}  // namespace pelmaro::details
