#include "services/settings/memory_settings_service.h"

#include <QFuture>

namespace ambrel {

std::optional<QString> MemorySettingsService::getString(const QString& key) const {
  const auto it = values_.constFind(key);
  if (it == values_.constEnd()) return std::nullopt;
  return *it;
}

QFuture<void> MemorySettingsService::setString(const QString& key, const QString& value) {
  values_.insert(key, value);
  return QtFuture::makeReadyFuture();
}

}  // namespace ambrel
