#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace pelmaro::details {

// The bytes `text` stands for once every `marker` followed by two hex digits
// is replaced by that byte; other characters give their UTF-8 bytes. Shared
// by percent-encoding ('%') and quoted-printable ('=').
QByteArray hexEscapesDecoded(QStringView text, QChar marker, bool plusIsSpace = false);

// Decodes %XX sequences. The bytes are read as UTF-8, or as ISO-8859-1 when
// they are not valid UTF-8, since older generators still encode "ä" as %E4.
// A '%' not followed by two hex digits stays as it is. '+' becomes a space
// only when asked: URIs keep it literal, search forms do not.
QString percentDecoded(QStringView text, bool plusIsSpace = false);

struct QueryItem {
  QString key;
  QString value;
};

// The decoded key=value pairs of a query, in order; a pair without '=' has an
// empty value.
QList<QueryItem> queryItems(QStringView query, bool plusIsSpace = false);

// The first value for `key`, which is compared without regard to case as
// generators differ in how they spell "Subject" or "Secret". Empty if absent.
QString queryValue(const QList<QueryItem>& items, QStringView key);

// Every value for `key`, in order.
QStringList queryValues(const QList<QueryItem>& items, QStringView key);

}  // namespace pelmaro::details
