#include "logic/details/escaped_text.h"

namespace pelmaro::details {

QList<QStringView> splitUnescaped(QStringView text, QChar separator) {
  QList<QStringView> pieces;
  qsizetype start = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'\\') {
      ++i;  // the escaped character is never a separator
    } else if (text[i] == separator) {
      pieces.append(text.sliced(start, i - start));
      start = i + 1;
    }
  }
  pieces.append(text.sliced(start));
  return pieces;
}

QString withoutBackslashes(QStringView text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'\\' && i + 1 < text.size()) ++i;
    out.append(text[i]);
  }
  return out;
}

bool isQuoted(QStringView text) {
  if (text.size() < 2 || text.front() != u'"' || text.back() != u'"') return false;
  qsizetype backslashes = 0;
  for (qsizetype i = text.size() - 2; i >= 1 && text[i] == u'\\'; --i) ++backslashes;
  return backslashes % 2 == 0;
}

}  // namespace pelmaro::details
