#include "logic/operations/image_folders.h"

#include <QCollator>
#include <QDir>
#include <QImageReader>
#include <algorithm>

#include "platform/folder_entries.h"

namespace pelmaro {

QStringList folderImageExtensions() {
  QStringList extensions{"png", "jpg", "jpeg", "bmp", "gif", "pdf"};
  const QList<QByteArray> readable = QImageReader::supportedImageFormats();
  for (const char* extra : {"webp", "tif", "tiff", "pbm", "pgm", "ppm"}) {
    if (readable.contains(QByteArray(extra))) extensions.append(QString::fromLatin1(extra));
  }
  return extensions;
}

namespace {

// A run of digits or of anything else, from `at` on.
QStringView runAt(const QString& name, qsizetype at) {
  const bool digits = name[at].isDigit();
  qsizetype end = at;
  while (end < name.size() && name[end].isDigit() == digits) ++end;
  return QStringView(name).mid(at, end - at);
}

// Natural order: runs of digits compare by their value, the rest through the
// collator. The collator's own numeric mode is asked for too, but Qt built
// without ICU ignores it, so the digits are not left to it.
int naturalCompare(const QCollator& collator, const QString& a, const QString& b) {
  qsizetype i = 0;
  qsizetype j = 0;
  while (i < a.size() && j < b.size()) {
    const QStringView x = runAt(a, i);
    const QStringView y = runAt(b, j);
    i += x.size();
    j += y.size();
    int order = 0;
    if (x[0].isDigit() && y[0].isDigit()) {
      // By value without parsing, so that no length of digits overflows.
      qsizetype zx = 0;
      qsizetype zy = 0;
      while (zx + 1 < x.size() && x[zx] == QLatin1Char('0')) ++zx;
      while (zy + 1 < y.size() && y[zy] == QLatin1Char('0')) ++zy;
      const QStringView vx = x.mid(zx);
      const QStringView vy = y.mid(zy);
      order = vx.size() != vy.size() ? (vx.size() < vy.size() ? -1 : 1) : vx.compare(vy);
    } else {
      order = collator.compare(x, y);
    }
    if (order != 0) return order;
  }
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  return 0;
}

struct Walk {
  QStringList extensions;
  const std::function<bool()>& stopRequested;
  QCollator collator;
  QStringList found;

  bool stopped() const { return stopRequested && stopRequested(); }

  void sortByName(QStringList& names) const {
    std::sort(names.begin(), names.end(), [this](const QString& a, const QString& b) {
      const int order = naturalCompare(collator, a, b);
      // Names that differ only where the collator looks past them still need
      // one order that does not change from run to run.
      return order != 0 ? order < 0 : a < b;
    });
  }

  static QString suffixOf(const QString& name) {
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? name.mid(dot + 1).toLower() : QString();
  }

  // false once stopped
  bool visit(const QString& folder, const ambrel::OpenFolder& open) {
    if (stopped()) return false;
    QStringList files;
    QStringList folders;
    for (const ambrel::FolderEntry& entry : open.entries()) {
      if (entry.hidden) continue;
      // Links to folders are not followed: a link to a parent would never end.
      if (entry.kind == ambrel::FolderEntry::Kind::folder) {
        if (!entry.link) folders.append(entry.name);
      } else if (entry.kind == ambrel::FolderEntry::Kind::file &&
                 extensions.contains(suffixOf(entry.name))) {
        files.append(entry.name);
      }
    }
    const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    sortByName(files);
    for (const QString& file : files) found.append(prefix + file);
    sortByName(folders);
    for (const QString& sub : folders) {
      // Opened through this folder: a path too long to open by stays listed,
      // and its files are then told apart by their failure.
      const std::optional<ambrel::OpenFolder> child = open.child(sub);
      if (child && !visit(prefix + sub, *child)) return false;
    }
    return !stopped();
  }
};

}  // namespace

QStringList imageFilesIn(const QString& folder, const std::function<bool()>& stopRequested) {
  Walk walk{folderImageExtensions(), stopRequested, QCollator(), {}};
  walk.collator.setNumericMode(true);
  walk.collator.setCaseSensitivity(Qt::CaseInsensitive);
  const QString top = QDir::cleanPath(folder);
  if (const std::optional<ambrel::OpenFolder> open = ambrel::OpenFolder::open(top)) {
    walk.visit(top, *open);
  }
  return walk.found;
}

}  // namespace pelmaro
