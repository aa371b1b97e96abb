/*
 * Checks what payloadDetailsOf makes of otpauth-migration links, exports that pack several
 * one-time password accounts into one URL. Small writers turn Account values into protocol buffer
 * bytes, exportOf adds the batch numbers and link makes the URL. The table from cases() pairs each
 * link with its expected type and fields, and one parameterised test compares the two in full. A
 * second test cuts a good export at each shorter length and checks that whatever is still listed
 * holds together. In the table, one damaged part turns the whole link into plain text without
 * fields.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QUrl>
#include <algorithm>
#include <string>
#include <vector>

#include "logic/details/payload_details.h"
#include "payload_printer.h"

using pelmaro::PayloadDetails;
using pelmaro::payloadDetailsOf;
using pelmaro::PayloadField;
using namespace Qt::StringLiterals;

namespace {

// Just enough of a protocol buffer writer to build exports byte by byte,
// including the damaged ones no real encoder would write.
QByteArray varint(quint64 value) {
  // Seven bits per byte, lowest group first, with the top bit set while more follow: 300 becomes
  // AC 02. The loop runs at least once, so zero still gives one byte.
  QByteArray out;
  do {
    out.append(char((value & 0x7F) | (value > 0x7F ? 0x80 : 0)));
    value >>= 7;
  } while (value != 0);
  return out;
}
// The low three bits hold the wire type and the rest the field number, so field 1 with wire type 2
// is (1 << 3) | 2, the byte 0A.
QByteArray tag(quint32 number, int wireType) { return varint((quint64(number) << 3) | wireType); }
QByteArray number(quint32 field, quint64 value) { return tag(field, 0) + varint(value); }
QByteArray bytes(quint32 field, const QByteArray& value) {
  return tag(field, 2) + varint(value.size()) + value;
}

// Members are filled by position, so their order is part of every initialiser below. kBob's
// trailing 2, 2, 1, 7 mean SHA256, eight digits, HOTP and counter 7.
struct Account {
  QByteArray secret;
  QByteArray name;
  QByteArray issuer;
  int algorithm = 1;  // SHA1
  int digits = 1;     // six
  int type = 2;       // TOTP
  quint64 counter = 0;
};

// Encodes one account without its outer tag and length. An empty issuer and a zero counter are
// left out altogether, while the three enum values are written even when they are zero.
QByteArray encoded(const Account& account) {
  QByteArray out = bytes(1, account.secret) + bytes(2, account.name);
  if (!account.issuer.isEmpty()) out += bytes(3, account.issuer);
  out += number(4, account.algorithm) + number(5, account.digits) + number(6, account.type);
  if (account.counter) out += number(7, account.counter);
  return out;
}

// Each account becomes its own field 1, followed by the batch fields. The index counts from zero:
// size 3 with index 1 is expected to be shown as batch 2 of 3.
QByteArray exportOf(const QList<Account>& accounts, int batchSize = 1, int batchIndex = 0) {
  QByteArray out;
  for (const Account& account : accounts) out += bytes(1, encoded(account));
  return out + number(2, 1) + number(3, batchSize) + number(4, batchIndex) + number(5, 123456789);
}

// As the app writes it: base64, then percent-encoded for the query.
QString link(const QByteArray& payload) {
  // Base64 may contain plus, slash and equals signs, which have meanings of their own in a URL,
  // hence the percent-encoding on top.
  return u"otpauth-migration://offline?data="_s +
         QString::fromLatin1(QUrl::toPercentEncoding(QString::fromLatin1(payload.toBase64())));
}

PayloadField secret(const QString& value) { return {u"secret"_s, value, true}; }

// The name becomes part of the test name, so it must be unique in the table and made of letters
// and digits.
struct MigrationCase {
  std::string name;
  QString text;
  PayloadDetails expected;
};

// googletest finds this through the namespace of MigrationCase and shows the link itself when a
// case fails.
void PrintTo(const MigrationCase& c, std::ostream* os) { *os << c.text.toStdString(); }

MigrationCase exported(std::string name, const QString& text, QList<PayloadField> fields) {
  return {std::move(name), text, {u"otp-migration"_s, std::move(fields)}};
}
MigrationCase broken(std::string name, const QString& text) {
  return {std::move(name), text, {u"text"_s, {}}};
}

// Alice's ten secret bytes are 80 bits, hence 16 Base32 characters in the expected fields. Her
// name repeats the issuer before a colon, which the expected account leaves out.
const Account kAlice{"Hello!\xDE\xAD\xBE\xEF", "Example:alice@google.com", "Example"};
const Account kBob{"12345678901234567890", "bob@example.com", "", 2, 2, 1, 7};

std::vector<MigrationCase> cases() {
  const QByteArray good = exportOf({kAlice, kBob});
  // Puts unknown fields of wire types 0, 1, 5 and 2 inside the account. Types 1 and 5 carry no
  // length, so exactly eight and four bytes must follow their tags or the next field would start
  // in the wrong place.
  QByteArray withUnknownFields = encoded(kAlice) + number(8, 99) + tag(9, 1) +
                                 QByteArray(8, '\x01') + tag(10, 5) + QByteArray(4, '\x02') +
                                 bytes(11, "future");
  // Repeats the exercise one level up, with unknown fields after the account rather than in it.
  withUnknownFields = bytes(1, withUnknownFields) + bytes(6, "later") + tag(7, 5) + "abcd";
  // Byte 0 is the account's tag and byte 1 its length, 53 for kAlice. The export has 115 bytes, so
  // only 113 follow, fewer than the 127 claimed.
  QByteArray pastTheEnd = good;
  pastTheEnd[1] = char(0x7F);  // the first account claims more bytes than follow
  // Ten bytes are enough for any 64-bit value. Here all ten announce another one, which makes the
  // number eleven bytes long.
  const QByteArray overlongVarint = tag(2, 0) + QByteArray(10, '\xFF') + '\x01';
  return {
      // Google Authenticator's export of a single account, as shared in its
      // users' write-ups of the format.
      exported(
          "RealExport",
          u"otpauth-migration://offline?data=CjEKCkhlbGxvId6tvu8SGEV4YW1wbGU6YWxpY2VAZ29vZ2"
          u"xlLmNvbRoHRXhhbXBsZSABKAEwAhABGAEgACjr4JKkBA%3D%3D"_s,
          {field(u"otpType", u"totp"_s), field(u"issuer", u"Example"_s),
           field(u"account", u"alice@google.com"_s), secret(u"JBFHX9CSUMMI2IFV"_s),
           field(u"algorithm", u"SHA1"_s), field(u"digits", u"6"_s), field(u"period", u"30"_s)}),
      exported("TwoAccountsTotpAndHotp", link(good),
               {field(u"otpType", u"totp"_s), field(u"issuer", u"Example"_s),
                field(u"account", u"alice@google.com"_s), secret(u"JBFHX9CSUMMI2IFV"_s),
                field(u"algorithm", u"SHA1"_s), field(u"digits", u"6"_s), field(u"period", u"30"_s),
                field(u"otpType", u"hotp"_s), field(u"account", u"bob@example.com"_s),
                secret(u"GEZDGNBVGY3TQOJQGEZDGNBVGY3TQOJQ"_s), field(u"algorithm", u"SHA256"_s),
                field(u"digits", u"8"_s), field(u"counter", u"7"_s)}),
      exported("SecondOfThreeBatchesUnencodedData",
               u"OTPAUTH-MIGRATION://offline?data="_s +
                   QString::fromLatin1(exportOf({kBob}, 3, 1).toBase64()),
               {field(u"batchNumber", u"2"_s), field(u"batchCount", u"3"_s),
                field(u"otpType", u"hotp"_s), field(u"account", u"bob@example.com"_s),
                secret(u"GEZDGNBVGY3TQOJQGEZDGNBVGY3TQOJQ"_s), field(u"algorithm", u"SHA256"_s),
                field(u"digits", u"8"_s), field(u"counter", u"7"_s)}),
      exported(
          "UnknownFieldsSkippedZeroEnumsDefaulted",
          link(bytes(1, bytes(1, "\x01\x02\x03") + bytes(2, "plain")) + withUnknownFields),
          {field(u"otpType", u"totp"_s), field(u"account", u"plain"_s), secret(u"AEBAG"_s),
           field(u"algorithm", u"SHA1"_s), field(u"digits", u"6"_s), field(u"period", u"30"_s),
           field(u"otpType", u"totp"_s), field(u"issuer", u"Example"_s),
           field(u"account", u"alice@google.com"_s), secret(u"JBFHX9CSUMMI2IFV"_s),
           field(u"algorithm", u"SHA1"_s), field(u"digits", u"6"_s), field(u"period", u"30"_s)}),
      broken("Truncated", link(good.first(good.size() - 3))),
      broken("LengthPastTheEnd", link(pastTheEnd)),
      broken("VarintLongerThanTenBytes", link(bytes(1, encoded(kAlice)) + overlongVarint)),
      broken("GroupWireType", link(bytes(1, encoded(kAlice)) + tag(9, 3) + tag(9, 4))),
      broken("FieldNumberZero", link(bytes(1, encoded(kAlice)) + tag(0, 0) + '\x00')),
      broken("SecretAsNumber", link(bytes(1, number(1, 5) + bytes(2, "x")))),
      broken("AccountWithoutSecret", link(bytes(1, bytes(2, "nobody")))),
      broken("UnknownAlgorithm", link(bytes(1, encoded({"k", "a", "", 9})))),
      broken("UnknownDigits", link(bytes(1, encoded({"k", "a", "", 1, 3})))),
      broken("NoAccounts", link(number(2, 1) + number(3, 1))),
      broken("BatchIndexPastSize", link(exportOf({kAlice}, 2, 2))),
      broken("NotBase64", u"otpauth-migration://offline?data=%21%21%21"_s),
      broken("NoData", u"otpauth-migration://offline?version=1"_s),
      broken("OtherHost", u"otpauth-migration://online?data=CgA%3D"_s),
  };
}

class OtpMigration : public testing::TestWithParam<MigrationCase> {};

TEST_P(OtpMigration, ListsEveryAccountOrFallsBackToText) {
  EXPECT_EQ(payloadDetailsOf(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Exports, OtpMigration, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<MigrationCase>& info) {
                           return info.param.name;
                         });

// A damaged export must never be read past its end, whichever byte it loses.
TEST(OtpMigrationDamage, EveryTruncationIsTextOrAValidPrefix) {
  // These are 115 bytes: 55 for Alice, 49 for Bob and 11 for the batch fields. A cut at 55
  // therefore leaves exactly one whole account.
  const QByteArray good = exportOf({kAlice, kBob}, 1, 0);
  for (qsizetype size = 0; size < good.size(); ++size) {
    const PayloadDetails details = payloadDetailsOf(link(good.first(size)));
    if (details.type == u"text") continue;
    ASSERT_EQ(details.type, u"otp-migration") << size;
    // Only a cut that happens to fall between fields can still be read, and
    // then every account in it is whole.
    const auto countOf = [&](QStringView key) {
      return std::count_if(details.fields.begin(), details.fields.end(),
                           [&](const PayloadField& f) { return f.key == key; });
    };
    // An account read only in part would show up as a type without its secret or digits, so the
    // counts would differ.
    EXPECT_EQ(countOf(u"otpType"), countOf(u"secret")) << size;
    EXPECT_EQ(countOf(u"otpType"), countOf(u"digits")) << size;
  }
}

}  // namespace
