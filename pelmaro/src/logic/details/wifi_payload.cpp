#include "logic/details/escaped_text.h"
#include "logic/details/field_list.h"
#include "logic/details/payload_parsers.h"

namespace pelmaro::details {

using namespace Qt::StringLiterals;

namespace {

// A quoted value is taken literally. An unquoted run of hex digits may be the
// network's raw bytes (some readers take it so) or simply its name; it is
// shown as written either way: the digits are what the user can compare with
// the router's label, and decoding would turn a name like "cafe" into noise.
QString wifiValue(QStringView raw) {
  if (isQuoted(raw)) return withoutBackslashes(raw.sliced(1, raw.size() - 2));
  return withoutBackslashes(raw);
}

}  // namespace

std::optional<PayloadDetails> wifiPayload(QStringView text) {
  const QStringView body = text.sliced(5);  // after "WIFI:"
  QString ssid, security, password, hidden, eap, identity, anonymous, phase2;
  for (QStringView entry : splitUnescaped(body, u';')) {
    const qsizetype colon = entry.indexOf(u':');
    if (colon <= 0) continue;  // the closing ";;" and stray separators
    const QStringView key = entry.first(colon);
    const QString value = wifiValue(entry.sliced(colon + 1));
    const auto is = [&](const char16_t* name) {
      return key.compare(QStringView(name), Qt::CaseInsensitive) == 0;
    };
    // The first occurrence wins, as on phones that read the code.
    const auto keep = [&](QString& slot) {
      if (slot.isNull()) slot = value;
    };
    if (is(u"S"))
      keep(ssid);
    else if (is(u"T"))
      keep(security);
    else if (is(u"P"))
      keep(password);
    else if (is(u"H"))
      keep(hidden);
    else if (is(u"E"))
      keep(eap);
    else if (is(u"I"))
      keep(identity);
    else if (is(u"A"))
      keep(anonymous);
    else if (is(u"PH2"))
      keep(phase2);
  }
  if (ssid.isEmpty()) return std::nullopt;

  FieldList fields;
  fields.add(u"ssid"_s, ssid);
  fields.add(u"security"_s, security);
  fields.add(u"password"_s, password, true);
  if (hidden.compare(u"true", Qt::CaseInsensitive) == 0 || hidden == u"1") {
    fields.add(u"hidden"_s, u"true"_s);
  }
  fields.add(u"eapMethod"_s, eap);
  fields.add(u"identity"_s, identity);
  fields.add(u"anonymousIdentity"_s, anonymous);
  fields.add(u"phase2Method"_s, phase2);
  return fields.finish(u"wifi"_s);
}

}  // namespace pelmaro::details
