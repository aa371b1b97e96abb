#include "logic/models/classify_qr.h"

#include <array>
#include <utility>

namespace pelmaro {
bool isLeadingSpace(char16_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000 || c == 0xFEFF;
}

namespace {

constexpr std::array<std::pair<const char*, QrContentKind>, 6> kPrefixes{{
    {"http://", QrContentKind::url},
    {"https://", QrContentKind::url},
    {"wifi:", QrContentKind::wifi},
    {"mailto:", QrContentKind::email},
    {"tel:", QrContentKind::phone},
    {"sms:", QrContentKind::phone},
}};

}  // namespace

QString qrContentKindName(QrContentKind kind) {
  switch (kind) {
    case QrContentKind::url:
      return QStringLiteral("url");
    case QrContentKind::wifi:
      return QStringLiteral("wifi");
    case QrContentKind::email:
      return QStringLiteral("email");
    case QrContentKind::phone:
      return QStringLiteral("phone");
    case QrContentKind::text:
      break;
  }
  return QStringLiteral("text");
}

FoundCode foundCodeOf(const ReadCode& code, int page) {
  return FoundCode(code.text, classifyQr(code.text), code.corners, page, code.format, code.gs1);
}

QrContentKind classifyQr(const QString& text) {
  qsizetype start = 0;
  while (start < text.size() && isLeadingSpace(text.at(start).unicode())) ++start;
  // QString::toLower applies the locale-independent Unicode mapping.
  const QString probe = text.mid(start).toLower();
  for (const auto& [prefix, kind] : kPrefixes) {
    if (probe.startsWith(QLatin1String(prefix))) return kind;
  }
  return QrContentKind::text;
}

}  // namespace pelmaro
