#include "platform/folder_entries.h"

#include "platform/native_path.h"

#ifdef _WIN32
#include <QDir>
#include <QFileInfo>
#else
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <unistd.h>
#include <memory>
#endif

#include <utility>

namespace ambrel {

#ifdef _WIN32

std::optional<OpenFolder> OpenFolder::open(const QString& path) {
  if (!QFileInfo(path).isDir()) return std::nullopt;
  return OpenFolder(path, -1);
}

std::optional<OpenFolder> OpenFolder::child(const QString& name) const {
  return open(path_ + QLatin1Char('/') + name);
}

OpenFolder::~OpenFolder() = default;

std::vector<FolderEntry> OpenFolder::entries() const {
  std::vector<FolderEntry> entries;
  const QFileInfoList infos = QDir(path_).entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                        QDir::System | QDir::NoDotAndDotDot);
  for (const QFileInfo& info : infos) {
    const auto kind = info.isDir()    ? FolderEntry::Kind::folder
                      : info.isFile() ? FolderEntry::Kind::file
                                      : FolderEntry::Kind::other;
    entries.push_back({info.fileName(), kind, info.isSymLink() || info.isJunction(),
                       info.isHidden() || info.fileName().startsWith(QLatin1Char('.'))});
  }
  return entries;
}

#else

std::optional<OpenFolder> OpenFolder::open(const QString& path) {
  const int fd = ::open(nativePath(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  return OpenFolder(path, fd);
}

std::optional<OpenFolder> OpenFolder::child(const QString& name) const {
  const int fd =
      ::openat(fd_, nativePath(name).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  return OpenFolder(path_ + QLatin1Char('/') + name, fd);
}

OpenFolder::~OpenFolder() {
  if (fd_ >= 0) ::close(fd_);
}

std::vector<FolderEntry> OpenFolder::entries() const {
  std::vector<FolderEntry> entries;
  // A descriptor of its own: closedir() closes the one it lists through.
  const int listing = ::dup(fd_);
  if (listing < 0) return entries;
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(fdopendir(listing), closedir);
  if (!dir) {
    ::close(listing);
    return entries;
  }
  rewinddir(dir.get());
  while (const dirent* entry = readdir(dir.get())) {
    const QByteArrayView name(entry->d_name);
    if (name == "." || name == "..") continue;
    // Relative to the open folder: no path is built, so none is too long.
    struct stat own {};
    if (fstatat(fd_, entry->d_name, &own, AT_SYMLINK_NOFOLLOW) != 0) continue;
    struct stat target = own;
    const bool link = S_ISLNK(own.st_mode);
    auto kind = FolderEntry::Kind::other;
    if (!link || fstatat(fd_, entry->d_name, &target, 0) == 0) {
      if (S_ISDIR(target.st_mode)) kind = FolderEntry::Kind::folder;
      if (S_ISREG(target.st_mode)) kind = FolderEntry::Kind::file;
    }
    entries.push_back({pathFromNative(name), kind, link, name.startsWith('.')});
  }
  return entries;
}

#endif

OpenFolder::OpenFolder(OpenFolder&& other) noexcept
    : path_(std::move(other.path_)), fd_(std::exchange(other.fd_, -1)) {}

OpenFolder& OpenFolder::operator=(OpenFolder&& other) noexcept {
  if (this != &other) {
#ifndef _WIN32
    if (fd_ >= 0) ::close(fd_);
#endif
    path_ = std::move(other.path_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

std::vector<FolderEntry> folderEntries(const QString& folder) {
  const std::optional<OpenFolder> open = OpenFolder::open(folder);
  return open ? open->entries() : std::vector<FolderEntry>{};
}

}  // namespace ambrel
