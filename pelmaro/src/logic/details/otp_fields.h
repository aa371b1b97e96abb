#pragma once

#include <QString>

#include "logic/details/field_list.h"

namespace pelmaro::details {

// One authenticator account, as an otpauth:// link or one entry of an export
// carries it, already checked.
struct OtpAccount {
  QString otpType;  // "totp" or "hotp"
  QString issuer;
  QString account;
  QString secret;  // base32, upper case, no padding
  QString algorithm;
  QString digits;
  QString periodOrCounter;
};

// Appends the account under the keys both formats share, so the UI labels
// and the JSON keys are the same for a link and for an export.
void addOtpAccount(FieldList& fields, const OtpAccount& account);

// Splits a label "Issuer:account" (or "Issuer: account"). The issuer given
// apart wins over the label's, as authenticator apps do when both are there.
void setIssuerAndAccount(OtpAccount& account, const QString& label, const QString& issuer);

}  // namespace pelmaro::details
