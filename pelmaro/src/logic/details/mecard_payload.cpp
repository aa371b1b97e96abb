/*
 * Reads a MECARD text into a contact, which contactDetails then turns into the result. Entries are
 * split at unescaped semicolons, and each is cut at its first colon into key and value, so a URL
 * keeps its own colons. The caller must have matched the seven-character prefix, which is cut off
 * unchecked.
 */
#include "logic/details/contact_fields.h"
#include "logic/details/escaped_text.h"
#include "logic/details/payload_parsers.h"

namespace pelmaro::details {
namespace {

// Splitting comes before the backslashes are removed, so an escaped comma stays inside its part.
// "Doe,John" gives the parts "Doe" and "John", and the first is moved to the end: "John Doe".
QString personName(QStringView raw) {
  // "Doe,John" is family name first; people read it the other way round.
  const QList<QStringView> parts = splitUnescaped(raw, u',');
  if (parts.size() < 2) return withoutBackslashes(raw).trimmed();
  QStringList ordered;
  for (qsizetype i = 1; i < parts.size(); ++i) ordered.append(withoutBackslashes(parts[i]));
  ordered.append(withoutBackslashes(parts[0]));
  // Blank parts are dropped so that "Doe," gives "Doe" without a stray space.
  QStringList kept;
  for (const QString& part : ordered) {
    if (!part.trimmed().isEmpty()) kept.append(part.trimmed());
  }
  return kept.join(u' ');
}

QString address(QStringView raw) {
  // Docomo's address is PO box, room, street, city, region, postcode and
  // country divided by commas; most generators put one free line instead.
  QStringList parts;
  for (QStringView part : splitUnescaped(raw, u',')) parts.append(withoutBackslashes(part));
  return joinedNonEmpty(parts);
}

}  // namespace

std::optional<PayloadDetails> mecardPayload(QStringView text) {
  Contact contact;
  for (QStringView entry : splitUnescaped(text.sliced(7), u';')) {  // after "MECARD:"
    const qsizetype colon = entry.indexOf(u':');
    if (colon <= 0) continue;
    const QStringView key = entry.first(colon).trimmed();
    const QStringView raw = entry.sliced(colon + 1);
    const auto is = [&](const char16_t* name) {
      return key.compare(QStringView(name), Qt::CaseInsensitive) == 0;
    };
    // Names and addresses are built from raw instead, because here escaped commas can no longer be
    // told from dividing ones.
    const QString value = withoutBackslashes(raw).trimmed();
    if (is(u"N")) {
      if (contact.name.isEmpty()) contact.name = personName(raw);
    } else if (is(u"ORG")) {
      if (contact.organisation.isEmpty()) contact.organisation = value;
    } else if (is(u"TITLE")) {
      if (contact.title.isEmpty()) contact.title = value;
    } else if (is(u"TEL") || is(u"TEL-AV")) {
      // Phones, like e-mails, addresses and URLs, may repeat and are all collected; single-valued
      // fields keep their first non-empty value.
      contact.phones.append(value);
    } else if (is(u"EMAIL")) {
      contact.emails.append(value);
    } else if (is(u"ADR")) {
      contact.addresses.append(address(raw));
    } else if (is(u"URL")) {
      contact.urls.append(value);
    } else if (is(u"BDAY")) {
      if (contact.birthday.isEmpty()) contact.birthday = value;
    } else if (is(u"NOTE")) {
      if (contact.note.isEmpty()) contact.note = value;
    }
  }
  return contactDetails(contact);
}

}  // namespace pelmaro::details
