#pragma once

#include <QString>

#include "app/app_spec.h"

namespace ambrel {

// The folder that holds settings.json for `spec`: <AMBREL_DATA_DIR>/<id> when
// that variable is set and not empty; otherwise <brand>/<id> under APPDATA,
// else (outside Windows) under $XDG_CONFIG_HOME or ~/.config, else under the
// temporary folder. Empty variables count as unset. Creates nothing.
QString settingsDirectory(const AppSpec& spec);

}  // namespace ambrel
