#include "platform/folder_entries.h"

#include "platform/native_path.h"

#ifdef _WIN32
#include <QDir>
#include <QFileInfo>
#else
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <memory>
#endif

namespace ambrel {

#ifdef _WIN32

std::vector<FolderEntry> folderEntries(const QString& folder) {
  std::vector<FolderEntry> entries;
  const QFileInfoList infos = QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden |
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

std::vector<FolderEntry> folderEntries(const QString& folder) {
  std::vector<FolderEntry> entries;
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(nativePath(folder).constData()), closedir);
  if (!dir) return entries;
  const int fd = dirfd(dir.get());
  while (const dirent* entry = readdir(dir.get())) {
    const QByteArrayView name(entry->d_name);
    if (name == "." || name == "..") continue;
    // Relative to the open folder: no path is built, so none is too long.
    struct stat own {};
    if (fstatat(fd, entry->d_name, &own, AT_SYMLINK_NOFOLLOW) != 0) continue;
    struct stat target = own;
    const bool link = S_ISLNK(own.st_mode);
    auto kind = FolderEntry::Kind::other;
    if (!link || fstatat(fd, entry->d_name, &target, 0) == 0) {
      if (S_ISDIR(target.st_mode)) kind = FolderEntry::Kind::folder;
      if (S_ISREG(target.st_mode)) kind = FolderEntry::Kind::file;
    }
    entries.push_back({pathFromNative(name), kind, link, name.startsWith('.')});
  }
  return entries;
}

#endif

}  // namespace ambrel
