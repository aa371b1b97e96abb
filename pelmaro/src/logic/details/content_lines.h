#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace pelmaro::details {

struct ContentParameter {
  QString name;  // upper case; empty for vCard 2.1's bare "TEL;CELL:"
  QString value;
};

// One property of a vCard or an iCalendar object, after unfolding.
struct ContentLine {
  QString name;  // upper case, without an "item1." group
  QList<ContentParameter> parameters;
  QString value;  // raw: escapes and quoted-printable still in place

  // The first value of the named parameter; empty if absent.
  QString parameter(QStringView parameterName) const;
};

// Splits a vCard or iCalendar text into properties. Lines end in CRLF or LF;
// a line starting with a space or tab continues the one before, and a
// quoted-printable value ending in "=" continues on the next line as vCard 2.1
// writers produce it. Lines without a colon are skipped.
QList<ContentLine> contentLines(QStringView text);

// The value as text: quoted-printable decoded in its CHARSET (UTF-8 unless
// told otherwise; ISO-8859-1 and Windows-1252 are read as Latin-1), then the
// escapes \n \, \; \: \\ resolved.
QString decodedText(const ContentLine& line);

// The same for a structured value (N, ADR), split at unescaped semicolons
// first so that "\;" stays inside its part.
QStringList decodedComponents(const ContentLine& line);

}  // namespace pelmaro::details
