#include <algorithm>

#include "logic/details/field_list.h"
#include "logic/details/iban.h"
#include "logic/details/payload_parsers.h"
#include "logic/details/payment_lines.h"

namespace pelmaro::details {

using namespace Qt::StringLiterals;

namespace {

bool isAsciiLetter(QChar c) { return c >= u'A' && c <= u'Z'; }
bool isAsciiAlnum(QChar c) { return isAsciiLetter(c) || (c >= u'0' && c <= u'9'); }

// Bank, country, location and an optional branch: AAAA BB CC [DDD].
bool isValidBic(QStringView bic) {
  if (bic.size() != 8 && bic.size() != 11) return false;
  for (qsizetype i = 0; i < bic.size(); ++i) {
    if (i < 6 ? !isAsciiLetter(bic[i]) : !isAsciiAlnum(bic[i])) return false;
  }
  return true;
}

}  // namespace

std::optional<PayloadDetails> epcPayload(QStringView text) {
  // BCD, version, character set, SCT, BIC, name, IBAN, then the optional
  // amount, purpose, reference, text and information; writers may stop after
  // the last field they fill.
  const QStringList lines = paymentLines(text);
  if (lines.size() < 7 || lines.size() > 12) return std::nullopt;
  const auto line = [&](qsizetype i) { return i < lines.size() ? lines[i] : QString(); };
  const QString version = line(1);
  if (version != u"001" && version != u"002") return std::nullopt;
  // The character set was already applied when the code was decoded to text;
  // it is checked only so that a stray "BCD" line is not taken for payment.
  const QString charset = line(2);
  if (charset.size() != 1 || charset[0] < u'1' || charset[0] > u'8') return std::nullopt;
  if (line(3) != u"SCT") return std::nullopt;

  const QString bic = line(4).toUpper();
  if (bic.isEmpty() ? version == u"001" : !isValidBic(bic)) return std::nullopt;
  const QString name = line(5);
  if (name.isEmpty()) return std::nullopt;
  const QString iban = compactIban(line(6));
  if (!isValidIban(iban)) return std::nullopt;

  QString amount, currency;
  if (const QString money = line(7); !money.isEmpty()) {
    currency = money.first(std::min<qsizetype>(3, money.size())).toUpper();
    if (currency != u"EUR") return std::nullopt;
    if (money.size() > 3) {
      const std::optional<QString> normalized = normalizedAmount(QStringView(money).sliced(3));
      if (!normalized) return std::nullopt;
      amount = *normalized;
    }
  }

  FieldList fields;
  fields.add(u"bic"_s, bic);
  fields.add(u"name"_s, name);
  fields.add(u"iban"_s, iban);
  fields.add(u"amount"_s, amount);
  fields.add(u"currency"_s, currency);
  fields.add(u"purpose"_s, line(8));
  fields.add(u"reference"_s, line(9));
  fields.add(u"text"_s, line(10));
  fields.add(u"information"_s, line(11));
  return fields.finish(u"payment-epc"_s);
}

}  // namespace pelmaro::details
