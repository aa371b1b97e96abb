#include "platform/installer_language.h"

#include "platform/os/registry.h"

namespace ambrel {

std::optional<QString> readInstallerLanguage(const QString& brand, const QString& appId) {
  const auto value = os::readInstallerLanguage(brand.toStdU16String(), appId.toStdU16String());
  if (!value) return std::nullopt;
  return QString::fromStdU16String(*value);
}

}  // namespace ambrel
