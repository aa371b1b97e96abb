/*
 * Fills and lists an authenticator account. With no separate issuer, the label "ACME: bob" gives
 * issuer "ACME" and account "bob".
 */
#include "logic/details/otp_fields.h"

namespace pelmaro::details {

using namespace Qt::StringLiterals;

void addOtpAccount(FieldList& fields, const OtpAccount& account) {
  fields.add(u"otpType"_s, account.otpType);
  fields.add(u"issuer"_s, account.issuer);
  fields.add(u"account"_s, account.account);
  fields.add(u"secret"_s, account.secret, true);
  fields.add(u"algorithm"_s, account.algorithm);
  fields.add(u"digits"_s, account.digits);
  // The same member holds either number, so the type picks its key.
  fields.add(account.otpType == u"hotp" ? u"counter"_s : u"period"_s, account.periodOrCounter);
}

void setIssuerAndAccount(OtpAccount& account, const QString& label, const QString& issuer) {
  // Only the first colon divides; later ones stay in the account name.
  const qsizetype colon = label.indexOf(u':');
  const QString labelIssuer = colon >= 0 ? label.first(colon).trimmed() : QString();
  account.account = (colon >= 0 ? label.sliced(colon + 1) : label).trimmed();
  account.issuer = issuer.trimmed().isEmpty() ? labelIssuer : issuer.trimmed();
}

}  // namespace pelmaro::details
