#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace pelmaro {

// The extensions, lower case and without dots, that count as images when a
// folder is looked through: those of the file-open dialog (PDF documents
// included, whose pages are read like images) and those of the reader's
// plug-ins that are installed here.
QStringList folderImageExtensions();

// Every image file under `folder` as a full path. Each folder's own files come
// first, in natural name order ("2.png" before "10.png"), then its subfolders
// in that same order, each one whole: the list reads like the tree it came
// from. Hidden entries, special files and symbolic links to folders are left
// out, the last so that a link back up the tree cannot loop. Returns what was
// found so far once `stopRequested` says so.
QStringList imageFilesIn(const QString& folder, const std::function<bool()>& stopRequested = {});

}  // namespace pelmaro
