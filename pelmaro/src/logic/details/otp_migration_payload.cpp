/*
 * Reads an authenticator export link into one list of fields covering all its accounts. The "data"
 * query item is decoded from base64 into a protobuf message, whose outer fields hold the accounts,
 * each a nested message, and the place of this code within a batch. Parsing is all or nothing: one
 * malformed or unknown account rejects the whole export, so the user is not shown a partial list
 * as if it were complete.
 */
#include <QByteArray>
#include <iterator>

#include "logic/details/base32.h"
#include "logic/details/otp_fields.h"
#include "logic/details/payload_parsers.h"
#include "logic/details/percent_decoding.h"
#include "logic/details/protobuf_reader.h"

namespace pelmaro::details {

using namespace Qt::StringLiterals;

namespace {

// Field numbers and enum values of Google Authenticator's MigrationPayload.
enum MigrationField : quint32 { kOtpParameters = 1, kBatchSize = 3, kBatchIndex = 4 };
enum ParameterField : quint32 {
  kSecret = 1,
  kName = 2,
  kIssuer = 3,
  kAlgorithm = 4,
  kDigits = 5,
  kType = 6,
  kCounter = 7,
};

bool isBytes(const ProtoField& field) { return field.wireType == WireType::bytes; }
bool isVarint(const ProtoField& field) { return field.wireType == WireType::varint; }

// Checked before a field is used, so that the account parser takes bytes only from a bytes field
// and integer only from a varint.
bool hasExpectedWireType(const ProtoField& field) {
  switch (field.number) {
    case kSecret:
    case kName:
    case kIssuer:
      return isBytes(field);
    case kAlgorithm:
    case kDigits:
    case kType:
    case kCounter:
      return isVarint(field);
    default:
      return true;  // fields added later are skipped
  }
}

// An enum left at 0 takes the value authenticator apps assume; values
// the app does not know make the whole export unreadable rather than show a
// code that would not match.
std::optional<OtpAccount> account(QByteArrayView message) {
  QByteArray secret;
  QString name, issuer;
  quint64 algorithm = 0, digits = 0, type = 0, counter = 0;
  ProtoReader reader(message);
  // A repeated field overwrites the earlier one, as protobuf prescribes for single-valued fields.
  while (const std::optional<ProtoField> field = reader.next()) {
    if (!hasExpectedWireType(*field)) return std::nullopt;
    switch (field->number) {
      case kSecret:
        secret = field->bytes.toByteArray();
        break;
      case kName:
        name = QString::fromUtf8(field->bytes);
        break;
      case kIssuer:
        issuer = QString::fromUtf8(field->bytes);
        break;
      case kAlgorithm:
        algorithm = field->integer;
        break;
      case kDigits:
        digits = field->integer;
        break;
      case kType:
        type = field->integer;
        break;
      case kCounter:
        counter = field->integer;
        break;
      default:
        break;
    }
  }
  // The loop ends both at the end of the message and on broken input; failed() tells the two
  // apart.
  if (reader.failed() || secret.isEmpty()) return std::nullopt;

  // The tables are indexed by the enum value as read, with entry 0 holding the default: digits 0
  // and 1 both give "6", and 2 gives "8".
  static const char16_t* const kAlgorithms[] = {u"SHA1", u"SHA1", u"SHA256", u"SHA512", u"MD5"};
  static const char16_t* const kDigits[] = {u"6", u"6", u"8"};
  static const char16_t* const kTypes[] = {u"totp", u"hotp", u"totp"};
  // The bounds must be checked before the tables are indexed, since the numbers come straight from
  // the scanned data. They are unsigned, so an upper limit is enough.
  if (algorithm >= std::size(kAlgorithms) || digits >= std::size(kDigits) ||
      type >= std::size(kTypes)) {
    return std::nullopt;
  }
  OtpAccount result;
  result.otpType = QString::fromUtf16(kTypes[type]);
  setIssuerAndAccount(result, name, issuer);
  result.secret = base32Encoded(secret);
  result.algorithm = QString::fromUtf16(kAlgorithms[algorithm]);
  result.digits = QString::fromUtf16(kDigits[digits]);
  // No period is read from the message, so time-based accounts get the usual 30 seconds.
  result.periodOrCounter = result.otpType == u"hotp" ? QString::number(counter) : u"30"_s;
  return result;
}

std::optional<QByteArray> base64Data(const QString& text) {
  // A decoder along the way may have turned '+' into a space.
  const QByteArray encoded = text.trimmed().toLatin1().replace(' ', '+');
  // The standard alphabet is tried first, then the URL one with '-' and '_'. Aborting on errors is
  // what makes the second try happen: without it, the decoder would skip foreign characters and
  // return wrong bytes.
  for (const auto options : {QByteArray::Base64Encoding, QByteArray::Base64UrlEncoding}) {
    auto decoded =
        QByteArray::fromBase64Encoding(encoded, options | QByteArray::AbortOnBase64DecodingErrors);
    if (decoded) return *decoded;
  }
  return std::nullopt;
}

}  // namespace

std::optional<PayloadDetails> otpMigrationPayload(QStringView text) {
  QStringView rest = text.sliced(20);  // after "otpauth-migration://"
  const qsizetype mark = rest.indexOf(u'?');
  // The part before the question mark must be exactly "offline", in either case.
  if (mark < 0 || rest.first(mark).compare(u"offline", Qt::CaseInsensitive) != 0) {
    return std::nullopt;
  }
  const std::optional<QByteArray> data =
      base64Data(queryValue(queryItems(rest.sliced(mark + 1)), u"data"));
  if (!data || data->isEmpty()) return std::nullopt;

  QList<OtpAccount> accounts;
  quint64 batchSize = 0, batchIndex = 0;
  ProtoReader reader(*data);
  while (const std::optional<ProtoField> field = reader.next()) {
    if (field->number == kOtpParameters) {
      if (!isBytes(*field)) return std::nullopt;
      const std::optional<OtpAccount> found = account(field->bytes);
      if (!found) return std::nullopt;
      accounts.append(*found);
    } else if (field->number == kBatchSize || field->number == kBatchIndex) {
      if (!isVarint(*field)) return std::nullopt;
      (field->number == kBatchSize ? batchSize : batchIndex) = field->integer;
    }
  }
  if (reader.failed() || accounts.isEmpty()) return std::nullopt;
  // The index counts from 0, so a batch of 3 allows 0 to 2. A size of 0 means none was given, and
  // the index is then not checked.
  if (batchSize > 0 && batchIndex >= batchSize) return std::nullopt;

  FieldList fields;
  // Batch numbers are listed only when there is more than one code, and counted from 1 for people:
  // index 0 of 3 becomes number 1 of 3.
  if (batchSize > 1) {
    fields.add(u"batchNumber"_s, QString::number(batchIndex + 1));
    fields.add(u"batchCount"_s, QString::number(batchSize));
  }
  // The accounts follow one another in the same flat list, so their keys repeat for each account.
  for (const OtpAccount& entry : accounts) addOtpAccount(fields, entry);
  return fields.finish(u"otp-migration"_s);
}

}  // namespace pelmaro::details
