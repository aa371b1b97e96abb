#include "logic/operations/pasted_images.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
  // A link or a folder of that name is not a copy this program wrote, and a
  // pasted folder that is a link leads to files that are not its own.
  const QFileInfo info(path);
  if (info.isSymLink() || !info.isFile() || QFileInfo(folder).isSymLink()) return;
  QFile::remove(path);
}

QString resolvedFolder(const QString& folder) {
  // The deepest part that exists is resolved; the rest is not there yet, so
  // it holds no link.
  QFileInfo info(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
  QStringList rest;
  while (!info.exists() && !info.isSymLink() && !info.isRoot()) {
    rest.prepend(info.fileName());
    info.setFile(info.path());
  }
  const QString canonical = info.canonicalFilePath();
  if (canonical.isEmpty()) return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
  return rest.isEmpty()
             ? canonical
             : QDir::cleanPath(canonical + QLatin1Char('/') + rest.join(QLatin1Char('/')));
}

}  // namespace pelmaro
