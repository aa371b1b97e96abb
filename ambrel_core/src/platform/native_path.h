#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

class QFile;
class QUrl;

namespace ambrel {

// File names on Linux are bytes, and not every name is UTF-8. Qt's own
// conversion turns the bytes that are not into U+FFFD and the file is then
// "missing". Here each such byte is kept in the QString as a lone surrogate
// U+DC80..U+DCFF (one per byte, as Python's surrogateescape does), so a name
// goes from the system through the list, the settings file and back to the
// file system unchanged. A name that is UTF-8 maps to its plain text. On
// Windows names are UTF-16 already and pass through as they are.
QString pathFromNative(QByteArrayView bytes);
QByteArray nativePath(const QString& path);

// The local path of a file:// address, bytes kept; "" when it is not local.
QString pathFromLocalUrl(const QUrl& url);

// True when the path names a regular file (after following links).
bool isExistingFile(const QString& path);

// Opens the file for reading; the system's reason when it cannot.
std::optional<QString> openForReading(QFile& file, const QString& path);

// True when the text holds a UTF-16 unit that is not part of a character (a
// kept byte on Linux, an unpaired surrogate on Windows): such text cannot be
// written as plain UTF-8.
bool hasLoneSurrogates(const QString& text);

}  // namespace ambrel
