#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace pelmaro {

// Images pasted from the clipboard are written into a folder of the
// program's own; they are its copies, so one that this program takes out of
// its list (for good: not while an undo may bring it back) goes. Only names
// this program gives (pasted-*.png) directly inside that folder are ever
// taken for such copies, so nothing the user put there is touched, and the
// folder is never compared with a list: another window on the same folder
// may have listed what this one does not know of.

// The folder "pasted" inside the settings folder `settingsDir`.
QString pastedFolder(const QString& settingsDir);

// `path` is a pasted copy: a name this program gives, directly inside `folder`.
bool isPasted(const QString& path, const QString& folder);

// Creates `folder` when missing and an empty file under a free name for an
// image pasted at `when` (pasted-2026-12-15_123456.png, then -2, -3, … when
// taken), and returns its path; "" when neither could be made. The empty file
// holds the name, so two pastes in the same second never share one.
QString reservePastedPath(const QString& folder, const QDateTime& when);

// Deletes `path` when it is a pasted copy in `folder` and a regular file, and
// `folder` is not a link.
void deletePasted(const QString& path, const QString& folder);

// `folder` as an absolute path with every link in the part that exists
// resolved, so that the paths made inside it compare as the same file's
// however the settings folder was reached.
QString resolvedFolder(const QString& folder);

}  // namespace pelmaro
