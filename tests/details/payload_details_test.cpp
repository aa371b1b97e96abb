/*
 * Pins down how payloadDetailsOf classifies the text of a scanned code and which fields it lists,
 * format by format. Each table function returns cases made of a name, an input and the expected
 * result, and each table is run through the same parameterised test, which compares type and
 * fields, order included. Input that breaks a rule of its format is expected to come back as type
 * "text" with no fields, never as a partial result. The last two tests feed in odd strings and
 * every prefix of the well-formed samples, reusing the same tables.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <string>
#include <vector>

#include "logic/details/payload_details.h"
#include "payload_printer.h"

using pelmaro::PayloadDetails;
using pelmaro::payloadDetailsOf;
using pelmaro::PayloadField;
using namespace Qt::StringLiterals;

namespace {

// The third member is true for values such as passwords and one-time password secrets. The key is
// a parameter because Wi-Fi calls its field "password" and otpauth calls it "secret".
PayloadField secret(const char16_t* key, const char16_t* value) {
  return {QString::fromUtf16(key), QString::fromUtf16(value), true};
}

// The name ends up in the test name, so it may hold only letters and digits and must be unique
// within its table.
struct Case {
  std::string name;
  QString text;
  PayloadDetails expected;
};

// Builds a case that is expected to be recognised. The text is passed without a length, so it ends
// at its first zero character; an input that contains one has to be built as a QString instead.
Case read(std::string name, const char16_t* text, const char16_t* type,
          QList<PayloadField> fields) {
  return {std::move(name), QString::fromUtf16(text), {QString::fromUtf16(type), std::move(fields)}};
}
// Builds a case that must fall back: type "text" and an empty field list, so a single leftover
// field fails the test.
Case plain(std::string name, const char16_t* text) {
  return {std::move(name), QString::fromUtf16(text), {QStringLiteral("text"), {}}};
}

// Has to stay in the namespace of Case, where googletest looks it up to print the input of a
// failing case.
void PrintTo(const Case& c, std::ostream* os) { *os << c.text.toStdString(); }

// Shared by all tables. The first argument of each INSTANTIATE_TEST_SUITE_P keeps them apart, as
// in Wifi/PayloadDetailsOf.GivesTheTypeAndFieldsInOrder/Plain, so it must differ from table to
// table.
class PayloadDetailsOf : public testing::TestWithParam<Case> {};

TEST_P(PayloadDetailsOf, GivesTheTypeAndFieldsInOrder) {
  EXPECT_EQ(payloadDetailsOf(GetParam().text), GetParam().expected);
}

std::string caseName(const testing::TestParamInfo<Case>& info) { return info.param.name; }

// ---------------------------------------------------------------- Wi-Fi

std::vector<Case> wifiCases() {
  // The expected order is fixed whatever the input order: h, p, s, t comes back as ssid, security,
  // password, hidden. A backslash makes the next character literal, so an escaped semicolon does
  // not end the value; in these literals each backslash is itself doubled. Quotes around a value
  // are dropped, and hex digits are kept as text with or without them. H:false adds no field, and
  // the first of two S entries wins. A network needs a name that is not empty, otherwise even a
  // password does not save it from being plain text.
  return {
      read("Plain", u"WIFI:T:WPA;S:mynetwork;P:mypass;;", u"wifi",
           {field(u"ssid", u"mynetwork"), field(u"security", u"WPA"),
            secret(u"password", u"mypass")}),
      read("AnyOrderHiddenNoTrailer", u"wifi:h:true;p:se cret;s:Café Net;t:SAE", u"wifi",
           {field(u"ssid", u"Café Net"), field(u"security", u"SAE"),
            secret(u"password", u"se cret"), field(u"hidden", u"true")}),
      read("EveryEscape", u"WIFI:T:WPA;S:a\\;b\\,c\\\\d\\:e;P:say \\\"hi\\\";;", u"wifi",
           {field(u"ssid", u"a;b,c\\d:e"), field(u"security", u"WPA"),
            secret(u"password", u"say \"hi\"")}),
      read("QuotedHexStaysLiteral", u"WIFI:T:WPA;S:\"414243\";P:\"12345678\";;", u"wifi",
           {field(u"ssid", u"414243"), field(u"security", u"WPA"),
            secret(u"password", u"12345678")}),
      read("UnquotedHexShownAsGiven", u"WIFI:S:cafe01;T:nopass;;", u"wifi",
           {field(u"ssid", u"cafe01"), field(u"security", u"nopass")}),
      read("QuotedWithEscapedQuotesAndSemicolon", u"WIFI:S:\"The \\\"Best\\\"\\; Net\";;", u"wifi",
           {field(u"ssid", u"The \"Best\"; Net")}),
      read("EnterpriseAndLeadingByteOrderMark",
           u"\uFEFF WIFI:T:WPA2-EAP;S:corp;E:PEAP;PH2:MSCHAPV2;A:anon;I:alice;P:pw;H:false;;",
           u"wifi",
           {field(u"ssid", u"corp"), field(u"security", u"WPA2-EAP"), secret(u"password", u"pw"),
            field(u"eapMethod", u"PEAP"), field(u"identity", u"alice"),
            field(u"anonymousIdentity", u"anon"), field(u"phase2Method", u"MSCHAPV2")}),
      read("FirstOfRepeatedKeysWins", u"WIFI:S:first;S:second;;", u"wifi",
           {field(u"ssid", u"first")}),
      plain("NoSsid", u"WIFI:T:WPA;P:orphan;;"),
      plain("EmptySsid", u"WIFI:S:;T:WPA;;"),
      plain("PrefixOnly", u"WIFI:"),
      plain("NoFieldsJustNoise", u"WIFI:;;;\\"),
  };
}
// The table function runs again on each call, so the cases here and those in the truncation test
// at the end are separate copies.
INSTANTIATE_TEST_SUITE_P(Wifi, PayloadDetailsOf, testing::ValuesIn(wifiCases()), caseName);

// ------------------------------------------- links, mail, phone, SMS, places

std::vector<Case> uriCases() {
  // Schemes match in either case, and several recipients become repeated fields. Percent sequences
  // that are not valid UTF-8 are read as Latin-1: FC and DF give ü and ß. A percent sign without
  // two hex digits stays as it is. A plus sign stays a plus in a mail body, where 1+1%3D2 gives
  // 1+1=2, but means a space in a geo query. SMSTO splits at the first colon only, so the body may
  // contain more. Phone numbers need at least one digit. The limits of 90 and 180 degrees are
  // themselves allowed, while 90.0001 is not.
  return {
      read("HttpsLink", u"  https://example.com/a?b=c#d \n", u"url",
           {field(u"url", u"https://example.com/a?b=c#d")}),
      read("UpperCaseScheme", u"HTTP://EXAMPLE.COM", u"url",
           {field(u"url", u"HTTP://EXAMPLE.COM")}),
      plain("LinkWithoutHost", u"http://"),
      plain("OtherScheme", u"ftp://example.com/file"),

      read("MailtoWithEverything",
           u"mailto:a@example.com,b@example.com?subject=Gr%C3%BC%C3%9Fe%20aus%20K%C3%B6ln"
           u"&cc=c@example.com&bcc=d@example.com&body=1+1%3D2%0Ad",
           u"email",
           {field(u"to", u"a@example.com"), field(u"to", u"b@example.com"),
            field(u"cc", u"c@example.com"), field(u"bcc", u"d@example.com"),
            field(u"subject", u"Grüße aus Köln"), field(u"body", u"1+1=2\nd")}),
      read("MailtoLatin1PercentAndToInQuery", u"MAILTO:?to=me%2Btag@example.com&SUBJECT=Gr%FC%DFe",
           u"email", {field(u"to", u"me+tag@example.com"), field(u"subject", u"Grüße")}),
      read("MailtoBrokenPercentKept", u"mailto:x@example.com?subject=100%", u"email",
           {field(u"to", u"x@example.com"), field(u"subject", u"100%")}),
      plain("MailtoEmpty", u"mailto:"),
      read("Matmsg", u"MATMSG:TO:a@example.com;SUB:Hello;BODY:See you\\; bye: 5pm;;", u"email",
           {field(u"to", u"a@example.com"), field(u"subject", u"Hello"),
            field(u"body", u"See you; bye: 5pm")}),
      plain("MatmsgEmpty", u"MATMSG:;;"),

      read("TelWithSeparators", u"tel:+49 (30) 1234-567", u"phone",
           {field(u"number", u"+49 (30) 1234-567")}),
      read("TelPercentEncodedWithExtension", u"TEL:+1-201-555-0123%3Bext%3D12", u"phone",
           {field(u"number", u"+1-201-555-0123;ext=12")}),
      plain("TelWithoutDigits", u"tel:call-me"),
      plain("TelEmpty", u"tel:"),

      read("SmsUriBody", u"sms:+15551234567?body=Hello%20there%21", u"sms",
           {field(u"number", u"+15551234567"), field(u"body", u"Hello there!")}),
      read("SmsUriTwoRecipients", u"sms:+1555,+1666;via=gw?body=Hi", u"sms",
           {field(u"number", u"+1555"), field(u"number", u"+1666"), field(u"body", u"Hi")}),
      read("SmstoWithPercentSignAndColons", u"SMSTO:+41791234567:50% off: today", u"sms",
           {field(u"number", u"+41791234567"), field(u"body", u"50% off: today")}),
      read("SmsNumberOnly", u"SMS:12345", u"sms", {field(u"number", u"12345")}),
      plain("SmsEmpty", u"smsto::"),
      plain("SmsNumberWithoutDigits", u"sms:hello?body=x"),

      read("GeoWithAltitudeAndQuery", u"geo:48.2082,16.3738,171?q=Stephansplatz+1%2C+Wien", u"geo",
           {field(u"latitude", u"48.2082"), field(u"longitude", u"16.3738"),
            field(u"altitude", u"171"), field(u"query", u"Stephansplatz 1, Wien")}),
      read("GeoNegativeWithUncertainty", u"GEO:-33.8688,151.2093;u=35", u"geo",
           {field(u"latitude", u"-33.8688"), field(u"longitude", u"151.2093")}),
      read("GeoEdges", u"geo:90,-180", u"geo",
           {field(u"latitude", u"90"), field(u"longitude", u"-180")}),
      plain("GeoLatitudeOutOfRange", u"geo:90.0001,0"),
      plain("GeoLongitudeOutOfRange", u"geo:0,180.5"),
      plain("GeoNotANumber", u"geo:nan,1e2"),
      plain("GeoOneCoordinate", u"geo:48.2"),
      plain("GeoTooManyCoordinates", u"geo:1,2,3,4"),
  };
}
INSTANTIATE_TEST_SUITE_P(Links, PayloadDetailsOf, testing::ValuesIn(uriCases()), caseName);

// ---------------------------------------------------------------- otpauth

std::vector<Case> otpauthCases() {
  // Algorithm, digits and period default to SHA1, 6 and 30. A counter-based code has no period and
  // no default counter, so leaving the counter out makes it plain text. The label splits at the
  // colon into issuer and account, but an issuer parameter wins: Old:bob with New Name gives New
  // Name. Secrets are shown in upper case without padding. Padding must fill a block of eight: ten
  // characters need six equals signs, not four. Three characters are impossible, since one byte
  // takes two and two bytes take four. The digit 1 is not in the Base32 alphabet.
  return {
      read("GoogleExample",
           u"otpauth://totp/Example:alice@google.com?secret=JBFHX9CSUMMI2IFV&issuer=Example",
           u"otp",
           {field(u"otpType", u"totp"), field(u"issuer", u"Example"),
            field(u"account", u"alice@google.com"), secret(u"secret", u"JBFHX9CSUMMI2IFV"),
            field(u"algorithm", u"SHA1"), field(u"digits", u"6"), field(u"period", u"30")}),
      read("EncodedLabelLowerCaseSecretWithPadding",
           u"OTPAUTH://TOTP/ACME%20Co%3A%20john.doe%40email.com?secret=gezdgnbvgy======"
           u"&algorithm=sha256&digits=8&period=60",
           u"otp",
           {field(u"otpType", u"totp"), field(u"issuer", u"ACME Co"),
            field(u"account", u"john.doe@email.com"), secret(u"secret", u"GEZDGNBVGY"),
            field(u"algorithm", u"SHA256"), field(u"digits", u"8"), field(u"period", u"60")}),
      read("IssuerParameterWinsOverLabel",
           u"otpauth://totp/Old:bob?issuer=New%20Name&secret=GEZDGNBV", u"otp",
           {field(u"otpType", u"totp"), field(u"issuer", u"New Name"), field(u"account", u"bob"),
            secret(u"secret", u"GEZDGNBV"), field(u"algorithm", u"SHA1"), field(u"digits", u"6"),
            field(u"period", u"30")}),
      read("HotpWithCounter", u"otpauth://hotp/bob?secret=GEZDGNBVGY3TQOJQ&counter=42", u"otp",
           {field(u"otpType", u"hotp"), field(u"account", u"bob"),
            secret(u"secret", u"GEZDGNBVGY3TQOJQ"), field(u"algorithm", u"SHA1"),
            field(u"digits", u"6"), field(u"counter", u"42")}),
      plain("HotpWithoutCounter", u"otpauth://hotp/bob?secret=GEZDGNBV"),
      plain("SecretNotBase32", u"otpauth://totp/x?secret=JBRUF4RFHVWA9RB8"),
      plain("SecretImpossibleLength", u"otpauth://totp/x?secret=ABC"),
      plain("SecretWrongPadding", u"otpauth://totp/x?secret=GEZDGNBVGY===="),
      plain("NoSecret", u"otpauth://totp/x?issuer=y"),
      plain("UnknownType", u"otpauth://motp/x?secret=GEZDGNBV"),
      plain("UnknownAlgorithm", u"otpauth://totp/x?secret=GEZDGNBV&algorithm=MD5"),
      plain("DigitsNotANumber", u"otpauth://totp/x?secret=GEZDGNBV&digits=six"),
      plain("ZeroPeriod", u"otpauth://totp/x?secret=GEZDGNBV&period=0"),
      plain("NoPath", u"otpauth://totp"),
  };
}
INSTANTIATE_TEST_SUITE_P(Otpauth, PayloadDetailsOf, testing::ValuesIn(otpauthCases()), caseName);

// ------------------------------------------------------------------- EPC

std::vector<Case> epcCases() {
  return {
      // The sample printed in the EPC's own guideline for these codes.
      read("GuidelineSample",
           u"BCD\n001\n1\nSCT\nBPOTBEB1\nRed Cross of Belgium\nBE72000000001616\nEUR1\nCHAR\n\n"
           u"Urgency fund\nSample EPC QR code",
           u"payment-epc",
           {field(u"bic", u"BPOTBEB1"), field(u"name", u"Red Cross of Belgium"),
            field(u"iban", u"BE72000000001616"), field(u"amount", u"1.00"),
            field(u"currency", u"EUR"), field(u"purpose", u"CHAR"), field(u"text", u"Urgency fund"),
            field(u"information", u"Sample EPC QR code")}),
      read("Version2WithoutBicCrlfAndTrailingLines",
           u"BCD\r\n002\r\n2\r\nSCT\r\n\r\nFranz Müller\r\nDE89 3704 0044 0532 0130 00\r\n"
           u"EUR12.5\r\n\r\nRF18539007547034\r\n\r\n\r\n",
           u"payment-epc",
           {field(u"name", u"Franz Müller"), field(u"iban", u"DE89370400440532013000"),
            field(u"amount", u"12.50"), field(u"currency", u"EUR"),
            field(u"reference", u"RF18539007547034")}),
      read("StopsAfterIban", u"BCD\n002\n1\nSCT\n\nWikimedia\nDE33100205000001194700",
           u"payment-epc",
           {field(u"name", u"Wikimedia"), field(u"iban", u"DE33100205000001194700")}),
      plain("BadIbanChecksum", u"BCD\n002\n1\nSCT\n\nFranz\nDE89370400440532013001\nEUR1.00"),
      plain("Version1WithoutBic", u"BCD\n001\n1\nSCT\n\nFranz\nDE89370400440532013000"),
      plain("UnknownVersion", u"BCD\n003\n1\nSCT\n\nFranz\nDE89370400440532013000"),
      plain("CharsetOutOfRange", u"BCD\n002\n9\nSCT\n\nFranz\nDE89370400440532013000"),
      plain("NoName", u"BCD\n002\n1\nSCT\n\n\nDE89370400440532013000"),
      plain("CommaInAmount", u"BCD\n002\n1\nSCT\n\nFranz\nDE89370400440532013000\nEUR12,50"),
      plain("OtherCurrency", u"BCD\n002\n1\nSCT\n\nFranz\nDE89370400440532013000\nUSD12.50"),
      plain("ZeroAmount", u"BCD\n002\n1\nSCT\n\nFranz\nDE89370400440532013000\nEUR0.00"),
      plain("ThirteenLines", u"BCD\n002\n1\nSCT\n\nFranz\nDE89370400440532013000\n\n\n\n\n\nextra"),
      plain("Truncated", u"BCD\n002\n1\nSCT\n"),
      plain("BcdAloneOnAShoppingList", u"BCD\nmilk\neggs"),
  };
}
INSTANTIATE_TEST_SUITE_P(Epc, PayloadDetailsOf, testing::ValuesIn(epcCases()), caseName);

// ------------------------------------------------------------- vCard, MeCard

std::vector<Case> contactCases() {
  // Folding removes the line end and exactly one space or tab, so "once" and "with" join into
  // "oncewith". Quoted-printable text has its own line joining: an equals sign at the end of a
  // line continues it, as in M=C3=BC= followed by nchen, while =0D=0A is a real line break. Name
  // parts come as family, given, middle, prefix, suffix and are put in spoken order, giving "Dr.
  // Jane Q. Doe PhD". Empty address parts leave no stray commas. In a MeCard an escaped comma
  // belongs to the value, so "Smith, Jr." stays one family name. Nothing after END:VCARD counts.
  return {
      read("Vcard21QuotedPrintableUmlauts",
           u"BEGIN:VCARD\r\nVERSION:2.1\r\n"
           u"N;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:M=C3=BCller;J=C3=BCrgen;;;\r\n"
           u"TEL;CELL:+49 171 1234567\r\nTEL;WORK;VOICE:+49 30 1234567\r\n"
           u"EMAIL;INTERNET:juergen@example.de\r\n"
           u"ADR;HOME;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:;;Hauptstra=C3=9Fe 1;M=C3=BC=\r\n"
           u"nchen;;80331;Deutschland\r\n"
           u"NOTE;ENCODING=QUOTED-PRINTABLE:Erste Zeile=0D=0A=\r\nZweite Zeile\r\n"
           u"END:VCARD\r\n",
           u"contact",
           {field(u"name", u"Jürgen Müller"), field(u"phone", u"+49 171 1234567"),
            field(u"phone", u"+49 30 1234567"), field(u"email", u"juergen@example.de"),
            field(u"address", u"Hauptstraße 1, München, 80331, Deutschland"),
            field(u"note", u"Erste Zeile\nZweite Zeile")}),
      read("Vcard21Latin1QuotedPrintable",
           u"BEGIN:VCARD\nVERSION:2.1\nFN;CHARSET=ISO-8859-1;QUOTED-PRINTABLE:Hans M=FCller\n"
           u"END:VCARD",
           u"contact", {field(u"name", u"Hans Müller")}),
      read("Vcard30FromAnIphone",
           u"BEGIN:VCARD\r\nVERSION:3.0\r\nPRODID:-//Apple Inc.//iPhone OS 17.0//EN\r\n"
           u"N:Appleseed;John;;;\r\nFN:John Appleseed\r\nORG:Apple Inc.;\r\n"
           u"TITLE:Engineer\r\n"
           u"EMAIL;type=INTERNET;type=WORK;type=pref:john@example.com\r\n"
           u"TEL;type=CELL;type=VOICE;type=pref:+1 (408) 555-0100\r\n"
           u"item1.ADR;type=WORK;type=pref:;;1 Infinite Loop;Cupertino;CA;95014;United States\r\n"
           u"item1.X-ABADR:us\r\nitem2.URL;type=pref:https\\://www.apple.com\r\n"
           u"item2.X-ABLabel:_$!<HomePage>!$_\r\nBDAY;value=date:19760401\r\n"
           u"NOTE:Line one\\nLine two\\, with comma\\; and semicolon\r\nEND:VCARD\r\n",
           u"contact",
           {field(u"name", u"John Appleseed"), field(u"organisation", u"Apple Inc."),
            field(u"title", u"Engineer"), field(u"phone", u"+1 (408) 555-0100"),
            field(u"email", u"john@example.com"),
            field(u"address", u"1 Infinite Loop, Cupertino, CA, 95014, United States"),
            field(u"url", u"https://www.apple.com"), field(u"birthday", u"1976-04-01"),
            field(u"note", u"Line one\nLine two, with comma; and semicolon")}),
      read("Vcard40FoldedLinesTelUriStructuredName",
           u"BEGIN:VCARD\nVERSION:4.0\nN:Doe;Jane;Q.;Dr.;PhD\n"
           u"TEL;VALUE=uri;TYPE=\"voice,cell\":tel:+1-555-555-5555\n"
           u"NOTE:This note was fol\n ded twice, once\n\twith a tab\nEND:VCARD\nFN:After the end",
           u"contact",
           {field(u"name", u"Dr. Jane Q. Doe PhD"), field(u"phone", u"+1-555-555-5555"),
            field(u"note", u"This note was folded twice, oncewith a tab")}),
      plain("VcardWithoutFields", u"BEGIN:VCARD\nVERSION:3.0\nEND:VCARD"),
      plain("VcardWrongObject", u"BEGIN:VCARDS\nFN:x\nEND:VCARDS"),
      plain("VcardNoColons", u"BEGIN:VCARD;;;;"),

      read("MecardCommonForm",
           u"MECARD:N:Doe,John;TEL:13035551212;EMAIL:john.doe@example.com;"
           u"URL:http://example.com;ORG:Example Inc.;NOTE:Bring \\;snacks\\;;BDAY:19800131;;",
           u"contact",
           {field(u"name", u"John Doe"), field(u"organisation", u"Example Inc."),
            field(u"phone", u"13035551212"), field(u"email", u"john.doe@example.com"),
            field(u"url", u"http://example.com"), field(u"birthday", u"1980-01-31"),
            field(u"note", u"Bring ;snacks;")}),
      read("MecardDocomoAddressAndEscapedComma",
           u"mecard:N:Smith\\, Jr.,Bob;TEL:+1 555 0100;TEL:+1 555 0101;"
           u"ADR:,,123 Main St,Springfield,IL,62701,USA;;",
           u"contact",
           {field(u"name", u"Bob Smith, Jr."), field(u"phone", u"+1 555 0100"),
            field(u"phone", u"+1 555 0101"),
            field(u"address", u"123 Main St, Springfield, IL, 62701, USA")}),
      plain("MecardEmpty", u"MECARD:;;"),
  };
}
INSTANTIATE_TEST_SUITE_P(Contact, PayloadDetailsOf, testing::ValuesIn(contactCases()), caseName);

// ------------------------------------------------------------- Swiss QR-bill

// The 31 lines up to the trailer of a bill to a QR-IBAN with a QR reference,
// laid out as the Swiss implementation guidelines show it, with line `at`
// replaced.
QString swissBill(qsizetype at = -1, const QString& replacement = {}) {
  // Positions count from zero, and the cases below rely on them: 1 version, 3 IBAN, 4 address
  // type, 18 amount, 19 currency, 27 reference type, 28 reference, 30 trailer. The seven empty
  // entries hold positions 11 to 17, so removing one would shift the amount and everything after
  // it.
  QStringList lines = {
      u"SPC"_s,
      u"0200"_s,
      u"1"_s,
      u"CH4431999123000889012"_s,
      u"S"_s,
      u"Robert Schneider AG"_s,
      u"Rue du Lac"_s,
      u"1268"_s,
      u"2501"_s,
      u"Biel"_s,
      u"CH"_s,
      u""_s,
      u""_s,
      u""_s,
      u""_s,
      u""_s,
      u""_s,
      u""_s,
      u"1949.75"_s,
      u"CHF"_s,
      u"S"_s,
      u"Pia-Maria Rutschmann-Schnyder"_s,
      u"Grosse Marktgasse"_s,
      u"28"_s,
      u"9400"_s,
      u"Rorschach"_s,
      u"CH"_s,
      u"QRR"_s,
      u"210000000003139471430009017"_s,
      u"Order of 15 June 2020"_s,
      u"EPD"_s,
      u"//S1/10/10201409/11/200701/20/140.000-53/30/102673831/31/200615/32/7.7/33/7.7:0.00"
      u"/40/0:30"_s};
  // A negative position leaves the bill as it is; any other must lie between 0 and 31. Replacing a
  // line never changes the number of lines.
  if (at >= 0) lines[at] = replacement;
  // There is no line end after the last line, so the billing information is the very end of the
  // text.
  return lines.join(u"\r\n");
}

std::vector<Case> swissCases() {
  // What the unchanged bill must give. Street and number are joined, then town and country follow
  // after commas. The billing information has to stay last in this list, because the case without
  // it simply drops the final entry.
  const QList<PayloadField> sample = {
      field(u"iban", u"CH4431999123000889012"),
      field(u"creditorName", u"Robert Schneider AG"),
      field(u"creditorAddress", u"Rue du Lac 1268, 2501 Biel, CH"),
      field(u"amount", u"1949.75"),
      field(u"currency", u"CHF"),
      field(u"debtorName", u"Pia-Maria Rutschmann-Schnyder"),
      field(u"debtorAddress", u"Grosse Marktgasse 28, 9400 Rorschach, CH"),
      field(u"referenceType", u"QRR"),
      field(u"reference", u"210000000003139471430009017"),
      field(u"message", u"Order of 15 June 2020"),
      field(u"billingInformation",
            u"//S1/10/10201409/11/200701/20/140.000-53/30/102673831/31/200615/32/7.7/"
            u"33/7.7:0.00/40/0:30"),
  };
  // Counterpart of read() for these cases, whose texts are assembled as QString rather than
  // written as one literal.
  const auto swiss = [](std::string name, const QString& text, QList<PayloadField> fields) {
    return Case{std::move(name), text, {u"payment-swiss"_s, std::move(fields)}};
  };
  // Counterpart of plain() for a damaged bill: type "text" and no fields.
  const auto broken = [](std::string name, const QString& text) {
    return Case{std::move(name), text, {u"text"_s, {}}};
  };
  // Cutting at the last line end removes entry 31 together with the separator before it, which
  // leaves EPD as the last line. The case below then changes the line ends in this same string and
  // adds one at the end.
  QString withoutBilling = swissBill();
  withoutBilling.truncate(withoutBilling.lastIndexOf(u"\r\n"));
  // The missing-line case leaves entry 11 empty as it was, then halves the run of eight line ends
  // around the empty entries, which moves EPD from position 30 to 26. The German IBAN has a valid
  // checksum and is refused for its country alone. A QR-IBAN needs a QR reference, so type NON
  // with an empty reference fails, while the ordinary IBAN in the combined-address case goes with
  // SCOR. That bill has neither amount nor debtor: those fields are absent, but the currency
  // remains. The checksum cases each raise the last digit by one.
  return {
      swiss("QrIbanWithQrReference", swissBill(), sample),
      swiss("LfLineEndsNoBillingInformation", withoutBilling.replace(u"\r\n"_s, u"\n"_s) + u'\n',
            sample.first(sample.size() - 1)),
      swiss(
          "CombinedAddressCreditorReferenceNoAmountNoDebtor",
          u"SPC\n0200\n1\nCH5800791123000889012\nK\nMax Muster & Söhne\n"
          u"Musterstrasse 123\n8000 Seldwyla\n\n\nCH\n\n\n\n\n\n\n\n\nEUR\n\n\n\n\n\n\n\n"
          u"SCOR\nRF18539007547034\n\nEPD\n\neBill/B/peter@sample.ch\n"_s,
          {field(u"iban", u"CH5800791123000889012"), field(u"creditorName", u"Max Muster & Söhne"),
           field(u"creditorAddress", u"Musterstrasse 123, 8000 Seldwyla, CH"),
           field(u"currency", u"EUR"), field(u"referenceType", u"SCOR"),
           field(u"reference", u"RF18539007547034"),
           field(u"alternativeProcedure", u"eBill/B/peter@sample.ch")}),
      broken("LineMissingBeforeTrailer", swissBill(11).replace(u"\r\n\r\n"_s, u"\r\n"_s)),
      broken("IbanChecksum", swissBill(3, u"CH4431999123000889013"_s)),
      broken("IbanFromGermany", swissBill(3, u"DE89370400440532013000"_s)),
      broken("QrIbanWithoutQrReference",
             swissBill(27, u"NON"_s).replace(u"210000000003139471430009017"_s, QString())),
      broken("QrReferenceCheckDigit", swissBill(28, u"210000000003139471430009018"_s)),
      broken("UnknownAddressType", swissBill(4, u"X"_s)),
      broken("CurrencyNotAllowed", swissBill(19, u"USD"_s)),
      broken("OtherVersion", swissBill(1, u"0100"_s)),
      broken("NoTrailer", swissBill(30, u"END"_s)),
  };
}
INSTANTIATE_TEST_SUITE_P(Swiss, PayloadDetailsOf, testing::ValuesIn(swissCases()), caseName);

// ----------------------------------------------------------------- events

std::vector<Case> eventCases() {
  // Properties of nested or neighbouring blocks must not leak into the event. The alarm's
  // DESCRIPTION stands before the event's own, so a reader that took the first one it met would
  // return "Reminder". Times keep what they were given: a zone name goes in brackets, UTC ends in
  // Z, a floating time has neither and an all-day date has no time. Month 13 or hour 25 cannot be
  // converted, so the original text is shown instead of losing the field. After "Plan" the fold
  // takes one of two spaces and the other separates the words.
  return {
      read("CalendarWithZoneAlarmAndFolding",
           u"BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Example//EN\r\n"
           u"BEGIN:VTIMEZONE\r\nTZID:Europe/Berlin\r\nDESCRIPTION:not the event\r\n"
           u"END:VTIMEZONE\r\nBEGIN:VEVENT\r\nUID:1@example.com\r\n"
           u"SUMMARY:Team meeting\\, Q4\r\n"
           u"DTSTART;TZID=Europe/Berlin:20261215T093000\r\n"
           u"DTEND;TZID=Europe/Berlin:20261215T103000\r\n"
           u"LOCATION:Room 1\\; 2nd floor\r\n"
           u"BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Reminder\r\nEND:VALARM\r\n"
           u"DESCRIPTION:Agenda:\\n1. Budget\\n2. Plan\r\n  for 2027\r\n"
           u"END:VEVENT\r\nEND:VCALENDAR\r\n",
           u"event",
           {field(u"summary", u"Team meeting, Q4"),
            field(u"start", u"2026-12-15T09:30:00 [Europe/Berlin]"),
            field(u"end", u"2026-12-15T10:30:00 [Europe/Berlin]"),
            field(u"location", u"Room 1; 2nd floor"),
            field(u"description", u"Agenda:\n1. Budget\n2. Plan for 2027")}),
      read("BareEventUtcTimes",
           u"BEGIN:VEVENT\nSUMMARY:Launch\nDTSTART:20261215T093000Z\nDTEND:20261215T110000Z\n"
           u"END:VEVENT",
           u"event",
           {field(u"summary", u"Launch"), field(u"start", u"2026-12-15T09:30:00Z"),
            field(u"end", u"2026-12-15T11:00:00Z")}),
      read("AllDayAndFloatingTimes",
           u"begin:vevent\nsummary:Holiday\ndtstart;value=date:20261224\ndtend:20261226T000000\n"
           u"end:vevent",
           u"event",
           {field(u"summary", u"Holiday"), field(u"start", u"2026-12-24"),
            field(u"end", u"2026-12-26T00:00:00")}),
      read("InvalidDatesShownAsWritten",
           u"BEGIN:VEVENT\nDTSTART:20261345\nDTEND:20261215T250000\nEND:VEVENT", u"event",
           {field(u"start", u"20261345"), field(u"end", u"20261215T250000")}),
      plain("CalendarWithoutEvent", u"BEGIN:VCALENDAR\nBEGIN:VTODO\nSUMMARY:x\nEND:VTODO"),
      plain("EventWithoutFields", u"BEGIN:VEVENT\nUID:1\nEND:VEVENT"),
  };
}
INSTANTIATE_TEST_SUITE_P(Event, PayloadDetailsOf, testing::ValuesIn(eventCases()), caseName);

// ------------------------------------------------------------ whatever else

TEST(PayloadDetailsOfAnything, IsPlainTextForUnknownHugeOrBrokenInput) {
  // That makes 72000 characters. The first nine alone would name a network, yet the whole is
  // expected to be plain text.
  const QString huge = u"WIFI:S:a;"_s.repeated(8000);
  // The NUL is the whole value of FN. It is added as a QChar so that it becomes a real character
  // of the string, not its end.
  const QString nul = u"BEGIN:VCARD\nFN:"_s + QChar(0) + u"\nEND:VCARD"_s;
  // D800 is the first half of a surrogate pair with no second half after it, so this is not valid
  // UTF-16.
  const QString loneSurrogate = u"\uFFFF"_s + QChar(0xD800);
  // Besides empty and blank text, these are near misses: wifi without its colon, BEGIN: without an
  // object and otpauth: with a single slash.
  const QList<QString> texts = {QString(),      u"   "_s, u"Hello, world"_s, u"wifi"_s, u"BEGIN:"_s,
                                u"otpauth:/"_s, huge,     loneSurrogate};
  // The message shows 40 characters at most, so a failure on the huge text does not flood the log.
  for (const QString& text : texts) {
    EXPECT_EQ(payloadDetailsOf(text), (PayloadDetails{u"text"_s, {}}))
        << text.left(40).toStdString();
  }
  // A control character inside a value is shown, not a reason to give up.
  EXPECT_EQ(payloadDetailsOf(nul).type, u"contact");
}

// Every prefix of every well-formed sample is what a damaged code gives. None
// may crash or read past its end (the sanitizer build checks the latter), and
// each gives either its own type or plain text.
TEST(PayloadDetailsOfAnything, SurvivesEveryTruncationOfEverySample) {
  // Gathers the tables by calling their functions again. A new table must be added to this list as
  // well, or its samples are never cut short here.
  std::vector<Case> all;
  for (const auto& table : {wifiCases(), uriCases(), otpauthCases(), epcCases(), contactCases(),
                            swissCases(), eventCases()}) {
    all.insert(all.end(), table.begin(), table.end());
  }
  for (const Case& c : all) {
    // Cases that already expect plain text have no type of their own to compare with, so cutting
    // them would show nothing.
    if (c.expected.type == u"text") continue;
    // Runs from the empty string up to and including the full text, so the uncut sample is checked
    // too.
    for (qsizetype size = 0; size <= c.text.size(); ++size) {
      const QString type = payloadDetailsOf(c.text.first(size)).type;
      // Only the type can be compared. Cutting inside a value may leave a well-formed but shorter
      // one, as when WIFI:T:WPA;S:mynetwork loses its last letters, so the fields may rightly
      // differ from the expected ones.
      EXPECT_TRUE(type == u"text" || type == c.expected.type)
          << c.name << " cut at " << size << " gave " << type.toStdString();
    }
  }
}

}  // namespace
