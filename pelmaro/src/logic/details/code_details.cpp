#include "logic/details/code_details.h"

#include <algorithm>

#include <QDate>

#include "logic/details/payload_details.h"
#include "logic/details/payload_parsers.h"

namespace pelmaro {

namespace {

// The identifiers a reader puts before GS1 data when asked to: GS1-128,
// GS1 DataMatrix, GS1 QR Code and DataBar.
constexpr QStringView kGs1SymbologyIds[] = {u"]C1", u"]d2", u"]Q3", u"]e0"};

// Airlines print boarding passes in every 2D symbology they can.
bool mayHoldBoardingPass(CodeFormat format) {
  return format == CodeFormat::pdf417 || format == CodeFormat::aztec ||
         format == CodeFormat::dataMatrix || format == CodeFormat::qr;
}

std::optional<PayloadDetails> gs1Details(QStringView text, bool gs1, int thisYear) {
  for (QStringView id : kGs1SymbologyIds) {
    if (text.startsWith(id)) return details::gs1Payload(text.sliced(id.size()), thisYear);
  }
  if (gs1) return details::gs1Payload(text, thisYear);
  // Printed under a label, the data is written with its identifiers in
  // brackets; someone may well have put that form into any code.
  if (text.size() > 1 && text[0] == u'(' && text[1] >= u'0' && text[1] <= u'9') {
    return details::gs1Payload(text, thisYear);
  }
  return std::nullopt;
}

std::optional<PayloadDetails> formatDetails(QStringView text, CodeFormat format, bool gs1,
                                            int thisYear) {
  if (isProductNumberFormat(format)) return details::productNumberPayload(text, format);
  // GS1 DataBar (omnidirectional) holds one GTIN-14, and zxing-cpp gives
  // only its digits, without the identifier (01) in front.
  if (format == CodeFormat::dataBar && text.size() == 14 &&
      std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); })) {
    return gs1Details(QStringLiteral("01") + text.toString(), true, thisYear);
  }
  if (auto read = gs1Details(text, gs1, thisYear)) return read;
  if (mayHoldBoardingPass(format) && text.size() > 1 && text[0] == u'M') {
    return details::boardingPassPayload(text, thisYear);
  }
  return std::nullopt;
}

}  // namespace

PayloadDetails codeDetailsOf(const QString& text, CodeFormat format, bool gs1) {
  return codeDetailsOf(text, format, gs1, QDate::currentDate().year());
}

PayloadDetails codeDetailsOf(const ScanOutcome& outcome) {
  const bool gs1 = !outcome.codes().isEmpty() && outcome.codes().front().gs1();
  return codeDetailsOf(*outcome.text(), outcome.format(), gs1);
}

PayloadDetails codeDetailsOf(const QString& text, CodeFormat format, bool gs1, int thisYear) {
  if (text.size() <= kMaxPayloadSize) {
    if (auto read = formatDetails(text, format, gs1, thisYear)) return *read;
  }
  return payloadDetailsOf(text);
}

}  // namespace pelmaro
