#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

// What a result row shows, as QML compares it: the records and the
// command-line tool keep their string codes ("url", "noqr", ...); the screen
// gets these enumerations and the texts for them from the list model.
namespace pelmaro {

namespace ResultKind {
Q_NAMESPACE
QML_ELEMENT
enum Value { None, Url, Wifi, Email, Phone, Text };
Q_ENUM_NS(Value)
}  // namespace ResultKind

namespace ResultFailure {
Q_NAMESPACE
QML_ELEMENT
// Only "noqr", "unsupported", "toolong" and a PDF's "locked" and "broken"
// have texts of their own; every other error, "missing" included, is shown
// as a plain failure.
enum Value { None, NoQr, Unsupported, Locked, Broken, TooLong, Failed };
Q_ENUM_NS(Value)
}  // namespace ResultFailure

}  // namespace pelmaro
