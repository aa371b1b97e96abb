#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace pelmaro::details {

// Splits at every separator not escaped by a backslash. The pieces keep their
// escapes, so a later split of a piece (a MeCard name at its comma) still sees
// which separators were literal.
QList<QStringView> splitUnescaped(QStringView text, QChar separator);

// Drops the backslash of every "\x" pair, keeping x. A lone backslash at the
// end is kept: it can only come from a code cut short, and losing it would
// hide that.
QString withoutBackslashes(QStringView text);

// True when `text` is wrapped in double quotes whose closing quote is not
// itself escaped.
bool isQuoted(QStringView text);

}  // namespace pelmaro::details
