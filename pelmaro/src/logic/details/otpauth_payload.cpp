#include "logic/details/base32.h"
#include "logic/details/otp_fields.h"
#include "logic/details/payload_parsers.h"
#include "logic/details/percent_decoding.h"

namespace pelmaro::details {

using namespace Qt::StringLiterals;

namespace {

// A whole number in [minimum, maximum] written in plain digits, or nothing.
std::optional<quint64> boundedNumber(const QString& text, quint64 minimum, quint64 maximum) {
  if (text.isEmpty() || text.size() > 20) return std::nullopt;
  for (QChar c : text) {
    if (c < u'0' || c > u'9') return std::nullopt;
  }
  bool ok = false;
  const quint64 value = text.toULongLong(&ok);
  if (!ok || value < minimum || value > maximum) return std::nullopt;
  return value;
}

}  // namespace

std::optional<PayloadDetails> otpauthPayload(QStringView text) {
  QStringView rest = text.sliced(10);  // after "otpauth://"
  const qsizetype slash = rest.indexOf(u'/');
  if (slash < 0) return std::nullopt;
  OtpAccount account;
  account.otpType = rest.first(slash).toString().toLower();
  if (account.otpType != u"totp" && account.otpType != u"hotp") return std::nullopt;
  rest = rest.sliced(slash + 1);
  QList<QueryItem> query;
  if (const qsizetype mark = rest.indexOf(u'?'); mark >= 0) {
    query = queryItems(rest.sliced(mark + 1));
    rest = rest.first(mark);
  }
  setIssuerAndAccount(account, percentDecoded(rest), queryValue(query, u"issuer"));

  // Without a usable secret no code can be computed: better plain text than
  // an account that will only ever show wrong numbers.
  QString secret = queryValue(query, u"secret").trimmed();
  const std::optional<QByteArray> key = base32Decoded(secret);
  if (!key || key->isEmpty()) return std::nullopt;
  while (secret.endsWith(u'=')) secret.chop(1);
  account.secret = secret.toUpper();

  account.algorithm = queryValue(query, u"algorithm").toUpper();
  if (account.algorithm.isEmpty()) account.algorithm = u"SHA1"_s;
  if (account.algorithm != u"SHA1" && account.algorithm != u"SHA256" &&
      account.algorithm != u"SHA512") {
    return std::nullopt;
  }
  const QString digits = queryValue(query, u"digits");
  if (!digits.isEmpty() && !boundedNumber(digits, 4, 10)) return std::nullopt;
  account.digits = digits.isEmpty() ? u"6"_s : QString::number(*boundedNumber(digits, 4, 10));

  if (account.otpType == u"totp") {
    const QString period = queryValue(query, u"period");
    const auto seconds =
        period.isEmpty() ? std::optional<quint64>(30) : boundedNumber(period, 1, 24 * 3600);
    if (!seconds) return std::nullopt;
    account.periodOrCounter = QString::number(*seconds);
  } else {
    const auto counter = boundedNumber(queryValue(query, u"counter"), 0, UINT64_MAX);
    if (!counter) return std::nullopt;
    account.periodOrCounter = QString::number(*counter);
  }

  FieldList fields;
  addOtpAccount(fields, account);
  return fields.finish(u"otp"_s);
}

}  // namespace pelmaro::details
