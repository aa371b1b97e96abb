#include "logic/details/shown_text.h"

#include <QStringList>
#include <algorithm>

namespace pelmaro {

namespace {

// The fields, among those of a code with a secret, that say which network or
// account it is for.
constexpr QStringView kNamingKeys[] = {u"ssid", u"issuer", u"account"};

bool namesTheCode(const PayloadField& field) {
  return std::find(std::begin(kNamingKeys), std::end(kNamingKeys), field.key) !=
         std::end(kNamingKeys);
}

}  // namespace

bool holdsSecret(const PayloadDetails& details) {
  return std::any_of(details.fields.begin(), details.fields.end(),
                     [](const PayloadField& field) { return field.secret; });
}

QString textWithoutSecrets(const QString& text, const PayloadDetails& details) {
  if (!holdsSecret(details)) return text;
  QStringList parts;
  for (const PayloadField& field : details.fields) {
    if (field.secret) {
      parts.append(kSecretMask.toString());
    } else if (namesTheCode(field)) {
      parts.append(field.value);
    }
  }
  return parts.join(u" \u00b7 ");
}

}  // namespace pelmaro
