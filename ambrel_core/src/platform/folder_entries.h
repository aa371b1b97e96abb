#pragma once

#include <QString>
#include <optional>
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

// A folder held open for listing. Its subfolders are opened through it, not
// by their full paths, so a tree deeper than the longest path the system
// takes is still walked to its end.
class OpenFolder {
 public:
  // Empty when the folder cannot be opened.
  static std::optional<OpenFolder> open(const QString& path);
  std::optional<OpenFolder> child(const QString& name) const;

  ~OpenFolder();
  OpenFolder(OpenFolder&& other) noexcept;
  OpenFolder& operator=(OpenFolder&& other) noexcept;
  OpenFolder(const OpenFolder&) = delete;
  OpenFolder& operator=(const OpenFolder&) = delete;

  // The entries, "." and ".." left out, in the system's order. Qt's own
  // listing turns a name that is not UTF-8 into another name, whose file
  // then does not exist: this one keeps every name.
  std::vector<FolderEntry> entries() const;

 private:
  explicit OpenFolder(QString path, int fd) : path_(std::move(path)), fd_(fd) {}
  QString path_;  // what Windows opens by; the descriptor is Linux's
  int fd_ = -1;
};

// The entries of the folder at `folder`; empty when it cannot be read.
std::vector<FolderEntry> folderEntries(const QString& folder);

}  // namespace ambrel
