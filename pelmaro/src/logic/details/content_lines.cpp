#include "logic/details/content_lines.h"

#include <QByteArray>

#include "logic/details/escaped_text.h"
#include "logic/details/percent_decoding.h"

namespace pelmaro::details {

using namespace Qt::StringLiterals;

namespace {

bool isQuotedPrintableHeader(QStringView line) {
  const qsizetype colon = line.indexOf(u':');
  return colon > 0 && line.first(colon).contains(u"QUOTED-PRINTABLE", Qt::CaseInsensitive);
}

QStringList unfoldedLines(QStringView text) {
  QStringList lines;
  for (QStringView line : text.split(u'\n')) {
    if (line.endsWith(u'\r')) line.chop(1);
    if (lines.isEmpty()) {
      lines.append(line.toString());
      continue;
    }
    QString& previous = lines.last();
    if (previous.endsWith(u'=') && isQuotedPrintableHeader(previous)) {
      previous.chop(1);
      previous += line;
    } else if (!line.isEmpty() && (line[0] == u' ' || line[0] == u'\t')) {
      previous += line.sliced(1);
    } else {
      lines.append(line.toString());
    }
  }
  return lines;
}

// Splits at `separator` outside double quotes, which parameter values may
// use to carry a colon or semicolon.
QList<QStringView> splitOutsideQuotes(QStringView text, QChar separator) {
  QList<QStringView> pieces;
  bool quoted = false;
  qsizetype start = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'"') quoted = !quoted;
    if (!quoted && text[i] == separator) {
      pieces.append(text.sliced(start, i - start));
      start = i + 1;
    }
  }
  pieces.append(text.sliced(start));
  return pieces;
}

qsizetype unquotedIndexOf(QStringView text, QChar wanted) {
  bool quoted = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'"') quoted = !quoted;
    if (!quoted && text[i] == wanted) return i;
  }
  return -1;
}

QString unquoted(QStringView text) {
  if (text.size() >= 2 && text.front() == u'"' && text.back() == u'"') {
    return text.sliced(1, text.size() - 2).toString();
  }
  return text.toString();
}

QString fromQuotedPrintable(QStringView text, QStringView charset) {
  const QByteArray bytes = hexEscapesDecoded(text, u'=');
  const bool latin1 = charset.startsWith(u"ISO-8859-1", Qt::CaseInsensitive) ||
                      charset.compare(u"LATIN1", Qt::CaseInsensitive) == 0 ||
                      charset.compare(u"WINDOWS-1252", Qt::CaseInsensitive) == 0;
  return latin1 ? QString::fromLatin1(bytes) : QString::fromUtf8(bytes);
}

QString withoutTextEscapes(QStringView text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'\\' && i + 1 < text.size()) {
      const QChar next = text[i + 1];
      if (next == u'n' || next == u'N') {
        out.append(u'\n');
        ++i;
        continue;
      }
      if (next == u',' || next == u';' || next == u':' || next == u'\\') {
        out.append(next);
        ++i;
        continue;
      }
    }
    out.append(text[i]);
  }
  return out;
}

QString decodedRaw(const ContentLine& line) {
  bool quotedPrintable = false;
  for (const ContentParameter& p : line.parameters) {
    if ((p.name.isEmpty() || p.name == u"ENCODING") &&
        p.value.compare(u"QUOTED-PRINTABLE", Qt::CaseInsensitive) == 0) {
      quotedPrintable = true;
    }
  }
  if (!quotedPrintable) return line.value;
  return fromQuotedPrintable(line.value, line.parameter(u"CHARSET"));
}

}  // namespace

QString ContentLine::parameter(QStringView parameterName) const {
  for (const ContentParameter& p : parameters) {
    if (p.name == parameterName) return p.value;
  }
  return {};
}

QList<ContentLine> contentLines(QStringView text) {
  QList<ContentLine> result;
  for (const QString& line : unfoldedLines(text)) {
    const qsizetype colon = unquotedIndexOf(line, u':');
    if (colon <= 0) continue;
    const QList<QStringView> head = splitOutsideQuotes(QStringView(line).first(colon), u';');
    ContentLine parsed;
    QStringView name = head[0].trimmed();
    if (const qsizetype dot = name.lastIndexOf(u'.'); dot >= 0) name = name.sliced(dot + 1);
    parsed.name = name.toString().toUpper();
    for (qsizetype i = 1; i < head.size(); ++i) {
      const qsizetype equals = head[i].indexOf(u'=');
      if (equals < 0) {
        parsed.parameters.append({QString(), unquoted(head[i].trimmed())});
      } else {
        parsed.parameters.append({head[i].first(equals).trimmed().toString().toUpper(),
                                  unquoted(head[i].sliced(equals + 1).trimmed())});
      }
    }
    parsed.value = line.sliced(colon + 1);
    result.append(parsed);
  }
  return result;
}

QString decodedText(const ContentLine& line) {
  // Quoted-printable notes carry the writer's "=0D=0A"; one kind of line end
  // is enough for everything downstream.
  return withoutTextEscapes(decodedRaw(line)).replace(u"\r\n"_s, u"\n"_s);
}

QStringList decodedComponents(const ContentLine& line) {
  const QString raw = decodedRaw(line);
  QStringList parts;
  for (QStringView part : splitUnescaped(raw, u';')) parts.append(withoutTextEscapes(part));
  return parts;
}

}  // namespace pelmaro::details
