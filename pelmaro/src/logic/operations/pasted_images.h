#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace pelmaro {

// Images pasted from the clipboard are written into a folder of the
// program's own; they are its copies, so whatever leaves the list goes.
// Only names this program gives (pasted-*.png) directly inside that folder
// are ever taken for such copies, so nothing the user put there is touched.

// The folder "pasted" inside the settings folder `settingsDir`.
QString pastedFolder(const QString& settingsDir);

// `path` is a pasted copy: a name this program gives, directly inside `folder`.
bool isPasted(const QString& path, const QString& folder);

// Creates `folder` when missing and an empty file under a free name for an
// image pasted at `when` (pasted-2026-12-15_123456.png, then -2, -3, … when
// taken), and returns its path; "" when neither could be made. The empty file
// holds the name, so two pastes in the same second never share one.
QString reservePastedPath(const QString& folder, const QDateTime& when);

// Deletes `path` when it is a pasted copy in `folder` and a regular file.
void deletePasted(const QString& path, const QString& folder);

// Deletes the pasted copies in `folder` that `listedPaths` no longer holds.
void deleteUnlisted(const QString& folder, const QStringList& listedPaths);

}  // namespace pelmaro
