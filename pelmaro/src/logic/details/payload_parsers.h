#pragma once

#include <QStringView>
#include <optional>

#include "logic/details/payload_details.h"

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

}  // namespace pelmaro::details
