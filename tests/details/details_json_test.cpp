// The JSON form of the details: repeatable keys are always arrays, every other
// key a string, and an OTP export and a boarding pass list their records.
#include <gtest/gtest.h>

#include "logic/details/details_json.h"
#include "logic/details/payload_details.h"

namespace {

using nlohmann::ordered_json;
using pelmaro::detailsJson;
using pelmaro::payloadDetailsOf;

// These cases run from raw text through payloadDetailsOf, so they cover the reading as well as the
// shaping; the tests below build their details by hand.
TEST(DetailsJson, ShapesEachTypesFields) {
  struct Case {
    const char* text;
    // Parsed before comparing, so spacing is free. The order of the keys is not: ordered_json
    // keeps and compares it, and it follows the fields, not the text. The WIFI text has its
    // security first, yet ssid leads here.
    const char* json;
  } cases[] = {
      {"WIFI:T:WPA;S:Home Net;P:p4ss\\;w0rd;;",
       R"({"type":"wifi","fields":{"ssid":"Home Net","security":"WPA","password":"p4ss;w0rd"}})"},
      // One phone is still an array: a reader never has to guess.
      {"MECARD:N:Doe,John;TEL:+1555;;",
       R"({"type":"contact","fields":{"name":"John Doe","phone":["+1555"]}})"},
      {"mailto:a@example.com,b@example.com?subject=Hi",
       R"({"type":"email","fields":{"to":["a@example.com","b@example.com"],"subject":"Hi"}})"},
      {"tel:+41 44 668 18 00", R"({"type":"phone","fields":{"number":"+41 44 668 18 00"}})"},
      {"just words", R"({"type":"text","fields":{}})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(detailsJson(payloadDetailsOf(QString::fromUtf8(c.text))),
              ordered_json::parse(c.json));
  }
}

TEST(DetailsJson, AnOtpExportListsItsAccounts) {
  // Fields arrive as one flat list, and the second otpType is where the second account begins. The
  // extra true on the secret leaves no trace in the JSON, where the secret is a string like the
  // rest.
  const pelmaro::PayloadDetails export_{
      QStringLiteral("otp-migration"),
      {{QStringLiteral("otpType"), QStringLiteral("totp")},
       {QStringLiteral("account"), QStringLiteral("a@example.com")},
       {QStringLiteral("secret"), QStringLiteral("JBSWY3DP"), true},
       {QStringLiteral("otpType"), QStringLiteral("hotp")},
       {QStringLiteral("account"), QStringLiteral("b@example.com")},
       {QStringLiteral("counter"), QStringLiteral("7")}}};
  EXPECT_EQ(detailsJson(export_), ordered_json::parse(R"({"type":"otp-migration","fields":{
      "accounts":[{"otpType":"totp","account":"a@example.com","secret":"JBSWY3DP"},
                  {"otpType":"hotp","account":"b@example.com","counter":"7"}]}})"));
}

TEST(DetailsJson, ABoardingPassListsItsLegsAndGs1DataItsOtherIdentifiers) {
  // Each origin opens a new leg, while the passenger, named once before the first, stays outside
  // the array.
  const pelmaro::PayloadDetails pass{QStringLiteral("boarding-pass"),
                                     {{QStringLiteral("passenger"), QStringLiteral("DOE/JANE")},
                                      {QStringLiteral("origin"), QStringLiteral("YUL")},
                                      {QStringLiteral("seat"), QStringLiteral("1A")},
                                      {QStringLiteral("origin"), QStringLiteral("FRA")},
                                      {QStringLiteral("seat"), QStringLiteral("23C")}}};
  EXPECT_EQ(detailsJson(pass), ordered_json::parse(R"({"type":"boarding-pass","fields":{
      "passenger":"DOE/JANE","legs":[{"origin":"YUL","seat":"1A"},{"origin":"FRA","seat":"23C"}]}})"));
  // Even a single ai becomes an array, because the key can repeat; batch stays a string.
  const pelmaro::PayloadDetails gs1{QStringLiteral("gs1"),
                                    {{QStringLiteral("batch"), QStringLiteral("A1")},
                                     {QStringLiteral("ai"), QStringLiteral("(240) X")}}};
  EXPECT_EQ(detailsJson(gs1),
            ordered_json::parse(R"({"type":"gs1","fields":{"batch":"A1","ai":["(240) X"]}})"));
}

}  // namespace
