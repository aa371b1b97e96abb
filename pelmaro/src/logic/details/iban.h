#pragma once

#include <QString>
#include <QStringView>

namespace pelmaro {

// True for an IBAN in compact form (no spaces; letters of either case): two
// letters for the country, two check digits, 15 to 34 characters in all, and
// the ISO 7064 mod 97-10 check over the rearranged string giving 1. The
// country's own length is not checked: the table changes as countries join,
// and the checksum already catches the typing errors that matter here.
bool isValidIban(QStringView iban);

// An ISO 11649 creditor reference ("RF18539007547034"): RF, two check
// digits and up to 21 letters or digits, passing the same mod 97 check.
bool isValidCreditorReference(QStringView reference);

// "DE89370400440532013000" -> "DE89 3704 0044 0532 0130 00", the way banks
// print it so that a reader can compare it group by group.
QString groupedByFour(QStringView text);

// The text without spaces and in upper case: payment codes sometimes carry an
// IBAN as printed, and the compact form is what checks and tools expect.
QString compactIban(QStringView text);

}  // namespace pelmaro
