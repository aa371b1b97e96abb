#include "logic/details/payload_details.h"

#include "logic/details/payload_parsers.h"
#include "logic/models/classify_qr.h"

namespace pelmaro {

using namespace Qt::StringLiterals;

namespace {

using Reader = std::optional<PayloadDetails> (*)(QStringView);

struct Prefix {
  QStringView prefix;
  Reader reader;
};

// Longer prefixes first where one starts another ("smsto:" before "sms:").
constexpr Prefix kReaders[] = {
    {u"wifi:", details::wifiPayload},
    {u"mecard:", details::mecardPayload},
    {u"begin:vcard", details::vcardPayload},
    {u"begin:vcalendar", details::icalPayload},
    {u"begin:vevent", details::icalPayload},
    {u"geo:", details::geoPayload},
    {u"smsto:", details::smsPayload},
    {u"sms:", details::smsPayload},
    {u"mailto:", details::mailtoPayload},
    {u"matmsg:", details::matmsgPayload},
    {u"tel:", details::telPayload},
    {u"otpauth://", details::otpauthPayload},
    {u"otpauth-migration://", details::otpMigrationPayload},
    {u"http://", details::urlPayload},
    {u"https://", details::urlPayload},
};

// Payment codes start with a line of their own, not with a URI scheme.
Reader paymentReader(QStringView text) {
  const auto firstLineIs = [&](QStringView tag) {
    return text.startsWith(tag, Qt::CaseInsensitive) && text.size() > tag.size() &&
           (text[tag.size()] == u'\n' || text[tag.size()] == u'\r');
  };
  if (firstLineIs(u"BCD")) return details::epcPayload;
  if (firstLineIs(u"SPC")) return details::swissQrBillPayload;
  return nullptr;
}

Reader readerFor(QStringView text) {
  for (const Prefix& entry : kReaders) {
    if (text.startsWith(entry.prefix, Qt::CaseInsensitive)) return entry.reader;
  }
  return paymentReader(text);
}

}  // namespace

PayloadDetails payloadDetailsOf(const QString& text) {
  const PayloadDetails plain{u"text"_s, {}};
  if (text.size() > kMaxPayloadSize) return plain;
  qsizetype start = 0;
  while (start < text.size() && isLeadingSpace(text.at(start).unicode())) ++start;
  const QStringView content = QStringView(text).sliced(start);
  const Reader reader = readerFor(content);
  if (!reader) return plain;
  return reader(content).value_or(plain);
}

}  // namespace pelmaro
