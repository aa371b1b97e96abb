#pragma once

#include <QString>
#include <vector>

namespace ambrel {

// One name in a folder, as the system has it.
struct FolderEntry {
  enum class Kind { file, folder, other };

  QString name;             // the bytes kept as pathFromNative keeps them
  Kind kind = Kind::other;  // after following a link
  bool link = false;        // a symbolic link, or a junction on Windows
  bool hidden = false;      // a leading dot, or the attribute on Windows
};

// The entries of a folder, "." and ".." left out, in the system's order.
// Qt's own listing turns a name that is not UTF-8 into another name, whose
// file then does not exist: this one keeps every name. Empty when the folder
// cannot be read.
std::vector<FolderEntry> folderEntries(const QString& folder);

}  // namespace ambrel
