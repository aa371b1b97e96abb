#include "app/settings_directory.h"

#include <QDir>
#include <QtGlobal>

namespace ambrel {
namespace {

// An empty variable counts as unset: an empty base would make the settings
// folder relative to whatever the working directory happens to be.
QString environmentFolder(const char* name) { return qEnvironmentVariable(name); }

QString join(const QString& base, const QString& part) {
  const QString native = QDir::toNativeSeparators(base);
  if (native.endsWith(QDir::separator())) return native + part;
  return native + QDir::separator() + part;
}

// The folder under which the brand's folder goes when no data folder is given.
QString applicationDataFolder() {
  if (QString appData = environmentFolder("APPDATA"); !appData.isEmpty()) return appData;
#ifndef _WIN32
  if (QString config = environmentFolder("XDG_CONFIG_HOME"); !config.isEmpty()) return config;
  if (QString home = environmentFolder("HOME"); !home.isEmpty()) return join(home, ".config");
#endif
  return QDir::tempPath();
}

}  // namespace

QString settingsDirectory(const AppSpec& spec) {
  if (QString dataDir = environmentFolder("AMBREL_DATA_DIR"); !dataDir.isEmpty()) {
    return join(dataDir, spec.id);
  }
  return join(join(applicationDataFolder(), spec.brand), spec.id);
}

}  // namespace ambrel
