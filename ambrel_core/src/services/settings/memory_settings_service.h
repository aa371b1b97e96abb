#pragma once

#include <QHash>

#include "services/settings/settings_service.h"

namespace ambrel {

// Settings kept for one run only; the start-up falls back to it when the
// settings folder cannot be used, so the program still starts.
class MemorySettingsService final : public SettingsService {
 public:
  std::optional<QString> getString(const QString& key) const override;
  QFuture<void> setString(const QString& key, const QString& value) override;

 private:
  QHash<QString, QString> values_;
};

}  // namespace ambrel
