#pragma once

#include <QStringView>
#include <optional>

#include "logic/details/payload_details.h"
#include "logic/models/code_format.h"

namespace pelmaro::details {

// Each reader takes the whole text (prefix included, leading white space
// already skipped) and gives nothing when the text is not a well-formed
// instance of its format, so the caller can fall back to plain text.
std::optional<PayloadDetails> wifiPayload(QStringView text);
std::optional<PayloadDetails> mecardPayload(QStringView text);
std::optional<PayloadDetails> vcardPayload(QStringView text);
std::optional<PayloadDetails> icalPayload(QStringView text);
std::optional<PayloadDetails> geoPayload(QStringView text);
std::optional<PayloadDetails> smsPayload(QStringView text);
std::optional<PayloadDetails> mailtoPayload(QStringView text);
std::optional<PayloadDetails> matmsgPayload(QStringView text);
std::optional<PayloadDetails> telPayload(QStringView text);
std::optional<PayloadDetails> otpauthPayload(QStringView text);
std::optional<PayloadDetails> otpMigrationPayload(QStringView text);
std::optional<PayloadDetails> epcPayload(QStringView text);
std::optional<PayloadDetails> swissQrBillPayload(QStringView text);
std::optional<PayloadDetails> urlPayload(QStringView text);

// The readers of codeDetailsOf, which go by the symbol's format rather than a
// prefix. `thisYear` places the years a code leaves out.
std::optional<PayloadDetails> productNumberPayload(QStringView text, CodeFormat format);
std::optional<PayloadDetails> gs1Payload(QStringView text, int thisYear);
std::optional<PayloadDetails> boardingPassPayload(QStringView text, int thisYear);

// The GS1 mod-10 check over a string of digits whose last one is the check
// digit: GTIN-8, -12, -13 and -14, GLN and SSCC alike.
bool hasValidGs1CheckDigit(QStringView digits);
// True for a non-empty run of 0 to 9 only, as every number in these codes is.
bool isAsciiDigits(QStringView text);

}  // namespace pelmaro::details
