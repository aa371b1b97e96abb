#include "logic/details/field_list.h"
#include "logic/details/iban.h"
#include "logic/details/payload_parsers.h"
#include "logic/details/payment_lines.h"

namespace pelmaro::details {

using namespace Qt::StringLiterals;

namespace {

// Header (3 lines), account, creditor (7), ultimate creditor (7), amount,
// currency, debtor (7), reference type, reference, message: the trailer
// follows on line 31.
constexpr qsizetype kTrailerLine = 30;
// Billing information and up to two alternative procedures may follow it.
constexpr qsizetype kMaxLines = kTrailerLine + 4;

struct Holder {
  QString name;
  QString address;
};

// Seven lines from `first`: address type, name, then street and building
// number with postcode and town apart (S) or two free lines (K), and the
// country. Nothing when the lines are not a party at all; an empty party
// when all seven are empty.
std::optional<Holder> holder(const QStringList& lines, qsizetype first) {
  const auto line = [&](qsizetype i) { return lines[first + i]; };
  const QString type = line(0).toUpper();
  if (type.isEmpty()) {
    for (qsizetype i = 1; i < 7; ++i) {
      if (!line(i).isEmpty()) return std::nullopt;
    }
    return Holder{};
  }
  if ((type != u"S" && type != u"K") || line(1).isEmpty() || line(6).size() != 2) {
    return std::nullopt;
  }
  QStringList parts;
  if (type == u"S") {
    parts = {(line(2) + u' ' + line(3)).trimmed(), (line(4) + u' ' + line(5)).trimmed(), line(6)};
  } else {
    parts = {line(2), line(3), line(6)};
  }
  parts.removeAll(QString());
  return Holder{line(1), parts.join(u", ")};
}

bool isDigits(QStringView text) {
  for (QChar c : text) {
    if (c < u'0' || c > u'9') return false;
  }
  return !text.isEmpty();
}

// The recursive mod 10 of the Swiss payment slips: the check digit at the end
// of a 27-digit QR reference.
bool isValidQrReference(QStringView reference) {
  static constexpr int kTable[] = {0, 9, 4, 6, 8, 2, 7, 1, 3, 5};
  if (reference.size() != 27 || !isDigits(reference)) return false;
  int carry = 0;
  for (qsizetype i = 0; i < 26; ++i) carry = kTable[(carry + reference[i].digitValue()) % 10];
  return (10 - carry) % 10 == reference[26].digitValue();
}

// QR-IBANs carry an institution id from 30000 to 31999 and go only with QR
// references; payments to them without one are refused by the banks.
bool isQrIban(QStringView iban) {
  const int institution = iban.sliced(4, 5).toInt();
  return institution >= 30000 && institution <= 31999;
}

}  // namespace

std::optional<PayloadDetails> swissQrBillPayload(QStringView text) {
  const QStringList lines = paymentLines(text);
  if (lines.size() <= kTrailerLine || lines.size() > kMaxLines) return std::nullopt;
  if (lines[kTrailerLine] != u"EPD") return std::nullopt;
  // Major version 02; the minor part has changed without breaking readers.
  if (lines[1].size() != 4 || !lines[1].startsWith(u"02") || !isDigits(lines[1])) {
    return std::nullopt;
  }
  if (lines[2] != u"1") return std::nullopt;

  const QString iban = compactIban(lines[3]);
  if (iban.size() != 21 || !(iban.startsWith(u"CH") || iban.startsWith(u"LI")) ||
      !isValidIban(iban)) {
    return std::nullopt;
  }
  const std::optional<Holder> creditor = holder(lines, 4);
  if (!creditor || creditor->name.isEmpty()) return std::nullopt;
  // Lines 12 to 18 are reserved for an ultimate creditor and left empty by
  // every current writer; whatever is there is not shown.
  QString amount;
  if (!lines[18].isEmpty()) {
    const std::optional<QString> normalized = normalizedAmount(lines[18]);
    if (!normalized) return std::nullopt;
    amount = *normalized;
  }
  const QString currency = lines[19];
  if (currency != u"CHF" && currency != u"EUR") return std::nullopt;
  const std::optional<Holder> debtor = holder(lines, 20);
  if (!debtor) return std::nullopt;

  const QString referenceType = lines[27];
  const QString reference = compactIban(lines[28]);
  const bool referenceFits = referenceType == u"QRR"    ? isValidQrReference(reference)
                             : referenceType == u"SCOR" ? isValidCreditorReference(reference)
                             : referenceType == u"NON"  ? reference.isEmpty()
                                                        : false;
  if (!referenceFits || isQrIban(iban) != (referenceType == u"QRR")) return std::nullopt;

  FieldList fields;
  fields.add(u"iban"_s, iban);
  fields.add(u"creditorName"_s, creditor->name);
  fields.add(u"creditorAddress"_s, creditor->address);
  fields.add(u"amount"_s, amount);
  fields.add(u"currency"_s, currency);
  fields.add(u"debtorName"_s, debtor->name);
  fields.add(u"debtorAddress"_s, debtor->address);
  fields.add(u"referenceType"_s, referenceType);
  fields.add(u"reference"_s, reference);
  fields.add(u"message"_s, lines[29]);
  if (lines.size() > kTrailerLine + 1) fields.add(u"billingInformation"_s, lines[31]);
  for (qsizetype i = kTrailerLine + 2; i < lines.size(); ++i) {
    fields.add(u"alternativeProcedure"_s, lines[i]);
  }
  return fields.finish(u"payment-swiss"_s);
}

}  // namespace pelmaro::details
