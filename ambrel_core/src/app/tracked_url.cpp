#include "app/tracked_url.h"

namespace ambrel {

QString ambrelQueryComponent(QStringView value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  const QByteArray utf8 = value.toUtf8();
  QString out;
  out.reserve(utf8.size() * 3);
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    const bool unreserved = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                            (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' ||
                            byte == '_' || byte == '~';
    if (unreserved) {
      out.append(QLatin1Char(c));
    } else if (byte == ' ') {
      out.append(QLatin1Char('+'));
    } else {
      out.append(QLatin1Char('%'));
      out.append(QLatin1Char(kHex[byte >> 4]));
      out.append(QLatin1Char(kHex[byte & 0x0F]));
    }
  }
  return out;
}

QString ambrelTrackedUrl(QStringView url, QStringView medium, QStringView id, QStringView version) {
  QString out = url.toString();
  out += url.contains(u'?') ? QLatin1Char('&') : QLatin1Char('?');
  out += QLatin1String("utm_source=") + ambrelQueryComponent(id);
  out += QLatin1String("&utm_medium=") + ambrelQueryComponent(medium);
  out +=
      QLatin1String("&utm_campaign=") + ambrelQueryComponent(QLatin1Char('v') + version.toString());
  return out;
}

QString ambrelFeedbackUrl(QStringView website, QStringView localeCode) {
  QStringView base = website;
  while (base.endsWith(u'/')) base.chop(1);
  QString out = base.toString();
  if (localeCode != u"en") out += QLatin1Char('/') + localeCode.toString();
  out += QLatin1String("/feedback/");
  return out;
}

}  // namespace ambrel
