#include "logic/operations/pasted_images.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace pelmaro {

namespace {

bool hasPastedName(const QString& name) {
  return name.startsWith(QLatin1String("pasted-")) && name.endsWith(QLatin1String(".png"));
}

// Compared as clean absolute paths, so "a/../pasted" or a trailing slash
// cannot make a file outside look like one inside.
QString cleaned(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

}  // namespace

QString pastedFolder(const QString& settingsDir) {
  return QDir(settingsDir).filePath(QStringLiteral("pasted"));
}

bool isPasted(const QString& path, const QString& folder) {
  if (path.isEmpty() || folder.isEmpty()) return false;
  const QFileInfo info(cleaned(path));
  return hasPastedName(info.fileName()) && info.absolutePath() == cleaned(folder);
}

QString reservePastedPath(const QString& folder, const QDateTime& when) {
  if (folder.isEmpty() || !QDir().mkpath(folder)) return {};
  const QString stem =
      QStringLiteral("pasted-") + when.toString(QStringLiteral("yyyy-MM-dd_HHmmss"));
  const QDir dir(folder);
  // Bounded, so a folder that refuses every new file cannot keep this going.
  for (int n = 1; n <= 1000; ++n) {
    const QString path = dir.filePath(n == 1 ? stem + QStringLiteral(".png")
                                             : stem + QStringLiteral("-%1.png").arg(n));
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) continue;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return path;
    if (!QFileInfo::exists(path)) return {};
  }
  return {};
}

void deletePasted(const QString& path, const QString& folder) {
  if (!isPasted(path, folder)) return;
  // A link or a folder of that name is not a copy this program wrote.
  const QFileInfo info(path);
  if (info.isSymLink() || !info.isFile()) return;
  QFile::remove(path);
}

void deleteUnlisted(const QString& folder, const QStringList& listedPaths) {
  const QDir dir(folder);
  if (folder.isEmpty() || !dir.exists()) return;
  QSet<QString> listed;
  for (const QString& path : listedPaths) listed.insert(cleaned(path));
  const QStringList names = dir.entryList({QStringLiteral("pasted-*.png")},
                                          QDir::Files | QDir::Hidden | QDir::NoSymLinks);
  for (const QString& name : names) {
    const QString path = dir.filePath(name);
    if (!listed.contains(cleaned(path))) deletePasted(path, folder);
  }
}

}  // namespace pelmaro
