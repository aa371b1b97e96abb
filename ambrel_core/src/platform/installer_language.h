#pragma once

#include <QString>

#include <optional>

namespace ambrel {

// The language the installer recorded as the string value "InstallerLanguage"
// under Software\<brand>\<appId>: the current user's hive first, then the
// machine's. An empty string in the user's hive counts as a value. Never
// fails; platforms without a registry give nothing.
std::optional<QString> readInstallerLanguage(const QString& brand, const QString& appId);

}  // namespace ambrel
