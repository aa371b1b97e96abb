#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace ambrel {

// Puts `bytes` at `path` whole or not at all: through a temporary file that
// replaces `path` only once every byte is written and on the disk. Qt's own
// save file keeps small writes in a buffer and can report success for an
// empty file when the disk is full; here every write goes to the system at
// once and is checked, and the file is synced before it takes the name.
// Returns the system's reason on failure; `path` is then as it was.
std::optional<QString> saveWhole(const QString& path, const QByteArray& bytes);

}  // namespace ambrel
