#include "logic/models/code_format.h"

#include <QList>

namespace pelmaro {
namespace {

struct FormatNames {
  CodeFormat format;
  const char* token;
  const char* name;
};

constexpr FormatNames kNames[] = {
    {CodeFormat::qr, "qr", "QR Code"},
    {CodeFormat::microQr, "microqr", "Micro QR"},
    {CodeFormat::dataMatrix, "datamatrix", "Data Matrix"},
    {CodeFormat::aztec, "aztec", "Aztec"},
    {CodeFormat::pdf417, "pdf417", "PDF417"},
    {CodeFormat::ean13, "ean13", "EAN-13"},
    {CodeFormat::ean8, "ean8", "EAN-8"},
    {CodeFormat::upcA, "upca", "UPC-A"},
    {CodeFormat::upcE, "upce", "UPC-E"},
    {CodeFormat::code128, "code128", "Code 128"},
    {CodeFormat::code39, "code39", "Code 39"},
    {CodeFormat::code93, "code93", "Code 93"},
    {CodeFormat::codabar, "codabar", "Codabar"},
    {CodeFormat::itf, "itf", "ITF"},
    {CodeFormat::dataBar, "databar", "DataBar"},
};
static_assert(std::size(kNames) == kAllCodeFormats.size());

const FormatNames& namesOf(CodeFormat format) {
  for (const FormatNames& n : kNames) {
    if (n.format == format) return n;
  }
  return kNames[0];
}

}  // namespace

QString codeFormatToken(CodeFormat format) { return QString::fromLatin1(namesOf(format).token); }

QString codeFormatName(CodeFormat format) { return QString::fromLatin1(namesOf(format).name); }

std::optional<CodeFormat> codeFormatFromToken(QStringView token) {
  const QStringView trimmed = token.trimmed();
  for (const FormatNames& n : kNames) {
    if (trimmed.compare(QLatin1String(n.token), Qt::CaseInsensitive) == 0) return n.format;
  }
  return std::nullopt;
}

bool isProductNumberFormat(CodeFormat format) {
  return format == CodeFormat::ean13 || format == CodeFormat::ean8 || format == CodeFormat::upcA ||
         format == CodeFormat::upcE;
}

bool isLinearFormat(CodeFormat format) {
  switch (format) {
    case CodeFormat::qr:
    case CodeFormat::microQr:
    case CodeFormat::dataMatrix:
    case CodeFormat::aztec:
    case CodeFormat::pdf417:
      return false;
    default:
      return true;
  }
}

std::optional<CodeFormats> parseCodeFormats(QStringView list) {
  if (list.trimmed().compare(QLatin1String("all"), Qt::CaseInsensitive) == 0) {
    return CodeFormats::all();
  }
  CodeFormats formats;
  for (QStringView token : list.split(u',')) {
    const auto format = codeFormatFromToken(token);
    if (!format) return std::nullopt;
    formats = formats.with(*format);
  }
  if (formats.isEmpty()) return std::nullopt;
  return formats;
}

}  // namespace pelmaro
