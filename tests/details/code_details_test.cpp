// What a read code holds, by its format: product numbers, GS1 element strings
// and boarding passes, and everything malformed left as the plain reader
// leaves it.
#include <gtest/gtest.h>

#include <QDate>
#include <string>
#include <vector>

#include "logic/details/code_details.h"
#include "payload_printer.h"

using pelmaro::codeDetailsOf;
using pelmaro::CodeFormat;
using pelmaro::PayloadDetails;
using pelmaro::PayloadField;
using namespace Qt::StringLiterals;

namespace {

// Two-digit years and days of the year are placed as if it were 2025.
constexpr int kThisYear = 2025;

// One symbol as a reader reports it, with the details it must give. The name ends up inside a
// gtest test name, so it may hold only ASCII letters, digits and underscores, and must be unique
// within its suite.
struct CodeCase {
  std::string name;
  CodeFormat format;
  // Handed to codeDetailsOf beside the format. It is no precondition for a GS1 result: bracketed
  // text and text led by ]C1 are expected to give one while this is false.
  bool gs1;
  QString text;
  PayloadDetails expected;
};

// Builds a case whose text is recognised. List the fields in the order codeDetailsOf gives them,
// as the comparison takes order into account.
CodeCase read(std::string name, CodeFormat format, bool gs1, const QString& text,
              const char16_t* type, QList<PayloadField> fields) {
  return {std::move(name), format, gs1, text, {QString::fromUtf16(type), std::move(fields)}};
}
// Builds a case that must come out as type text without fields. One bad part spoils the whole
// reading, so no half-read field may remain in the result.
CodeCase plain(std::string name, CodeFormat format, bool gs1, const QString& text) {
  return {std::move(name), format, gs1, text, {u"text"_s, {}}};
}

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of CodeCase.
// Without it a failure would dump the raw bytes of the struct.
void PrintTo(const CodeCase& c, std::ostream* os) { *os << c.text.toStdString(); }

class CodeDetailsOf : public testing::TestWithParam<CodeCase> {};

TEST_P(CodeDetailsOf, GivesTheTypeAndFieldsInOrder) {
  const CodeCase& c = GetParam();
  // The year is passed in so that two-digit years and days of the year give the same dates
  // whenever the test runs.
  EXPECT_EQ(codeDetailsOf(c.text, c.format, c.gs1, kThisYear), c.expected);
}

// Makes a case show up as Products/CodeDetailsOf.GivesTheTypeAndFieldsInOrder/Ean13 instead of
// ending in a bare index.
std::string codeCaseName(const testing::TestParamInfo<CodeCase>& info) { return info.param.name; }

// ---------------------------------------------------------- product numbers

std::vector<CodeCase> productCases() {
  using enum CodeFormat;
  // The check digit is worked out over the preceding digits: 400638133393 with weights 1 and 3 in
  // turn sums to 89, so 1 completes it to 90 and a final 2 is refused. UPC-E is first expanded: 0
  // 425261 4 stands for 042100005264, whose check digit is the 4. An add-on follows a space and
  // has two or five digits.
  return {
      read("Ean13", ean13, false, u"4006381333931"_s, u"product",
           {field(u"gtin", u"4 006381 333931"), field(u"checkDigit", u"1"),
            field(u"prefix", u"Germany")}),
      read("Ean13BookWithPriceAddOn", ean13, false, u"9783161484100 51299"_s, u"product",
           {field(u"gtin", u"9 783161 484100"), field(u"checkDigit", u"0"),
            field(u"addOn", u"51299"), field(u"prefix", u"Bookland (ISBN)"),
            field(u"isbn", u"9783161484100")}),
      read("Ean8HasNoPrefix", ean8, false, u"96385074"_s, u"product",
           {field(u"gtin", u"9638 5074"), field(u"checkDigit", u"4")}),
      read("UpcAWithTwoDigitAddOn", upcA, false, u"036000291452 12"_s, u"product",
           {field(u"gtin", u"0 36000 29145 2"), field(u"checkDigit", u"2"), field(u"addOn", u"12"),
            field(u"prefix", u"USA & Canada")}),
      read("UpcECheckedAsItsUpcA", upcE, false, u"04252614"_s, u"product",
           {field(u"gtin", u"0 425261 4"), field(u"checkDigit", u"4")}),
      plain("Ean13WrongCheckDigit", ean13, false, u"4006381333932"_s),
      plain("UpcEWrongCheckDigit", upcE, false, u"04252615"_s),
      plain("UpcENumberSystemTwo", upcE, false, u"24252614"_s),
      plain("Ean13TooShort", ean13, false, u"400638133393"_s),
      plain("Ean13WithLetter", ean13, false, u"40063813339A1"_s),
      plain("AddOnOfThreeDigits", ean13, false, u"4006381333931 123"_s),
  };
}
INSTANTIATE_TEST_SUITE_P(Products, CodeDetailsOf, testing::ValuesIn(productCases()), codeCaseName);

// ------------------------------------------------------------------- GS1

const QString kGs = QString(QChar(0x1D));

std::vector<CodeCase> gs1Cases() {
  using enum CodeFormat;
  // Two spellings of one label must give these same fields. In the unbracketed one, 01 takes 14
  // digits and 17 takes six without a separator, while batch 10 has no fixed length and runs up to
  // the separator.
  const QList<PayloadField> labelFields{field(u"gtin", u"09501101530003"),
                                        field(u"expiry", u"2025-06-30"), field(u"batch", u"ABC123"),
                                        field(u"serial", u"XYZ")};
  // The last digit of a measure's identifier counts its decimals: 3103 makes 000125 into 0.125,
  // 3151 makes it 12.5, and 3106 would leave no digit before the point. Day 00 means the month's
  // last, so 240200 is 2024-02-29. Seen from 2025, year 75 is 50 ahead and stays 2075, but 99 is
  // 74 ahead and falls back to 1999. A batch holds up to 20 characters, so the 21 letters A to U
  // are refused.
  return {
      read("ElementStringWithSeparator", dataMatrix, true,
           u"01095011015300031725063010ABC123"_s + kGs + u"21XYZ"_s, u"gs1", labelFields),
      read("BracketedFormUnflagged", code128, false,
           u"(01)09501101530003(17)250630(10)ABC123(21)XYZ"_s, u"gs1", labelFields),
      read("SymbologyIdMeasuresAndCounts", code128, false,
           u"]C100106141411234567897"_s + u"3103000125"_s + u"3151000125"_s + u"3700010"_s + kGs +
               u"3922125"_s,
           u"gs1",
           {field(u"sscc", u"106141411234567897"), field(u"netWeightKg", u"0.125"),
            field(u"netVolumeL", u"12.5"), field(u"quantity", u"10"), field(u"price", u"1.25")}),
      read("OrderShippingAndLink", qr, true,
           u"400PO-77"_s + kGs + u"4104012345000009422276"_s + kGs + u"3932978995"_s + kGs +
               u"8200https://example.com/p"_s,
           u"gs1",
           {field(u"orderNumber", u"PO-77"), field(u"shipTo", u"4012345000009"),
            field(u"countryOfOrigin", u"276"), field(u"priceWithCurrency", u"978 9.95"),
            field(u"url", u"https://example.com/p")}),
      read("DataBarDigitsAreAGtin", dataBar, true, u"09501101530003"_s, u"gs1",
           {field(u"gtin", u"09501101530003")}),
      read("LastDayOfMonthAndLastCentury", dataBar, true, u"(15)240200(11)991231(13)750101"_s,
           u"gs1",
           {field(u"bestBefore", u"2024-02-29"), field(u"productionDate", u"1999-12-31"),
            field(u"packagingDate", u"2075-01-01")}),
      read("OtherIdentifiersAsWritten", dataMatrix, true,
           u"02095011015300033712"_s + kGs + u"240ABC-1"_s + kGs + u"91x(y)"_s, u"gs1",
           {field(u"content", u"09501101530003"), field(u"quantity", u"12"),
            field(u"ai", u"(240) ABC-1"), field(u"ai", u"(91) x(y)")}),
      plain("NoSuchDate", dataMatrix, true, u"(17)250231"_s),
      plain("MonthThirteen", dataMatrix, true, u"010950110153000317251301"_s),
      plain("GtinWrongCheckDigit", code128, false, u"(01)09501101530004"_s),
      plain("FixedFieldCutShort", dataMatrix, true, u"0109501101530003172506"_s),
      plain("VariableFieldTooLong", dataMatrix, true, u"10ABCDEFGHIJKLMNOPQRSTU"_s),
      plain("EmptyVariableField", dataMatrix, true, u"10"_s + kGs + u"21X"_s),
      plain("LetterInNumericField", code128, false, u"(30)12A"_s),
      plain("SixDecimalsInSixDigits", code128, false, u"(3106)000125"_s),
      plain("IdentifierNobodyAssigned", code128, false, u"(23)123"_s),
      plain("PhoneNumberInBrackets", code128, false, u"(555) 123-4567"_s),
      plain("SymbologyIdAlone", code128, false, u"]C1"_s),
  };
}
INSTANTIATE_TEST_SUITE_P(Gs1, CodeDetailsOf, testing::ValuesIn(gs1Cases()), codeCaseName);

// -------------------------------------------------------- boarding passes

// IATA's own one-leg example: 23 characters for the pass, 37 for the leg,
// no optional data.
const QString kOneLeg = u"M1DESMARAIS/LUC       EABC123 YULFRAAC 0834 326J001A0025 100"_s;

// Fields sit at fixed columns, padded with spaces or zeros that are dropped: 0834 becomes 834 and
// 001A becomes 1A. Day 326 of 2025 is 22 November, written --11-22 because the pass carries no
// year. The size 0A is hexadecimal, and skipping exactly those ten characters is what finds the
// second leg. Its own booking reference is listed after its other fields because it differs from
// the first.
std::vector<CodeCase> boardingPassCases() {
  using enum CodeFormat;
  // The first leg carries 10 characters of optional data (size 0A), the
  // second was booked under another reference; the airline's signature
  // follows.
  const QString twoLegs = u"M2DESMARAIS/LUC       EABC123 YULFRAAC 0834 326J001A0025 10A"_s +
                          u">5180 W632"_s + u"DEF456 FRALHRLH 0900 327Y023C0101 100"_s +
                          u"^164GIWVC5EH7JNT"_s;
  // The malformed passes are edits of kOneLeg by column: the day of the year starts at 44 and the
  // size of the optional data at 58, where FF promises 255 characters that do not follow.
  // QString(kOneLeg) makes a copy first, since replace changes the string in place. The last case
  // is a well-formed pass, refused only for its linear symbol.
  return {
      read("OneLeg", pdf417, false, kOneLeg, u"boarding-pass",
           {field(u"passenger", u"DESMARAIS/LUC"), field(u"bookingReference", u"ABC123"),
            field(u"origin", u"YUL"), field(u"destination", u"FRA"), field(u"carrier", u"AC"),
            field(u"flight", u"AC 834"), field(u"date", u"--11-22"), field(u"cabin", u"J"),
            field(u"seat", u"1A"), field(u"sequence", u"25")}),
      read("TwoLegsAfterOptionalData", aztec, false, twoLegs, u"boarding-pass",
           {field(u"passenger", u"DESMARAIS/LUC"), field(u"bookingReference", u"ABC123"),
            field(u"origin", u"YUL"), field(u"destination", u"FRA"), field(u"carrier", u"AC"),
            field(u"flight", u"AC 834"), field(u"date", u"--11-22"), field(u"cabin", u"J"),
            field(u"seat", u"1A"), field(u"sequence", u"25"), field(u"origin", u"FRA"),
            field(u"destination", u"LHR"), field(u"carrier", u"LH"), field(u"flight", u"LH 900"),
            field(u"date", u"--11-23"), field(u"cabin", u"Y"), field(u"seat", u"23C"),
            field(u"sequence", u"101"), field(u"bookingReference", u"DEF456")}),
      plain("OneCharacterShort", qr, false, kOneLeg.first(59)),
      plain("FiveLegs", pdf417, false, u"M5"_s + kOneLeg.sliced(2)),
      plain("DayOfYearNotDigits", pdf417, false, QString(kOneLeg).replace(44, 3, u"32X"_s)),
      plain("DayOfYearZero", pdf417, false, QString(kOneLeg).replace(44, 3, u"000"_s)),
      plain("OptionalDataPastTheEnd", pdf417, false, QString(kOneLeg).replace(58, 2, u"FF"_s)),
      plain("SecondLegMissing", pdf417, false, u"M2"_s + kOneLeg.sliced(2)),
      plain("NotIn2DSymbol", code128, false, kOneLeg),
  };
}
INSTANTIATE_TEST_SUITE_P(BoardingPasses, CodeDetailsOf, testing::ValuesIn(boardingPassCases()),
                         codeCaseName);

// ------------------------------------------------------------ the rest

std::vector<CodeCase> otherCases() {
  using enum CodeFormat;
  // A set GS1 flag does not end the matter: when the text fails as element strings it is read like
  // any other, so a link is still found.
  return {
      read("DataMatrixLink", dataMatrix, false, u"https://example.com/a"_s, u"url",
           {field(u"url", u"https://example.com/a")}),
      read("MalformedGs1StillReadAsItsText", dataMatrix, true, u"https://example.com/a"_s, u"url",
           {field(u"url", u"https://example.com/a")}),
      plain("Code39Text", code39, false, u"ABC-123"_s),
  };
}
INSTANTIATE_TEST_SUITE_P(Others, CodeDetailsOf, testing::ValuesIn(otherCases()), codeCaseName);

TEST(CodeDetailsOf, WithoutAYearUsesThisOne) {
  const QString text = u"(17)250630"_s;
  // The expected value is computed, not written out, because the year left out of the first call
  // depends on the clock.
  EXPECT_EQ(codeDetailsOf(text, CodeFormat::code128, false),
            codeDetailsOf(text, CodeFormat::code128, false, QDate::currentDate().year()));
}

}  // namespace
