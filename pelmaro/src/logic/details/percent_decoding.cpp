#include "logic/details/percent_decoding.h"

#include <QByteArray>
#include <QStringDecoder>
#include <QStringList>

namespace pelmaro::details {
namespace {

int hexValue(QChar c) {
  const char16_t u = c.unicode();
  if (u >= u'0' && u <= u'9') return u - u'0';
  if (u >= u'a' && u <= u'f') return u - u'a' + 10;
  if (u >= u'A' && u <= u'F') return u - u'A' + 10;
  return -1;
}

}  // namespace

QByteArray hexEscapesDecoded(QStringView text, QChar marker, bool plusIsSpace) {
  QByteArray bytes;
  bytes.reserve(text.size());
  qsizetype plainStart = 0;
  const auto flushPlain = [&](qsizetype end) {
    bytes.append(text.sliced(plainStart, end - plainStart).toUtf8());
  };
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == marker && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
        hexValue(text[i + 2]) >= 0) {
      flushPlain(i);
      bytes.append(char(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2])));
      i += 2;
      plainStart = i + 1;
    } else if (plusIsSpace && text[i] == u'+') {
      flushPlain(i);
      bytes.append(' ');
      plainStart = i + 1;
    }
  }
  flushPlain(text.size());
  return bytes;
}

QString percentDecoded(QStringView text, bool plusIsSpace) {
  if (!text.contains(u'%') && !(plusIsSpace && text.contains(u'+'))) return text.toString();
  const QByteArray bytes = hexEscapesDecoded(text, u'%', plusIsSpace);
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString decoded = utf8.decode(bytes);
  if (utf8.hasError()) return QString::fromLatin1(bytes);
  return decoded;
}

QList<QueryItem> queryItems(QStringView query, bool plusIsSpace) {
  QList<QueryItem> items;
  for (QStringView pair : query.split(u'&')) {
    if (pair.isEmpty()) continue;
    const qsizetype equals = pair.indexOf(u'=');
    if (equals < 0) {
      items.append({percentDecoded(pair, plusIsSpace), QString()});
    } else {
      items.append({percentDecoded(pair.first(equals), plusIsSpace),
                    percentDecoded(pair.sliced(equals + 1), plusIsSpace)});
    }
  }
  return items;
}

QString queryValue(const QList<QueryItem>& items, QStringView key) {
  for (const QueryItem& item : items) {
    if (item.key.compare(key, Qt::CaseInsensitive) == 0) return item.value;
  }
  return QString();
}

QStringList queryValues(const QList<QueryItem>& items, QStringView key) {
  QStringList values;
  for (const QueryItem& item : items) {
    if (item.key.compare(key, Qt::CaseInsensitive) == 0) values.append(item.value);
  }
  return values;
}

}  // namespace pelmaro::details
