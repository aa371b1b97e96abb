#pragma once

#include <QFuture>
#include <QString>

#include <optional>

namespace ambrel {

// The key-value store that every persisted choice goes through. Reads are
// served from memory; each change starts a rewrite of the whole store.
class SettingsService {
 public:
  virtual ~SettingsService() = default;

  // The value under `key` when it is a string; nothing otherwise.
  virtual std::optional<QString> getString(const QString& key) const = 0;

  // The value is visible to getString when this returns. The future completes
  // once the write started by this call is on disk, and fails with its error.
  virtual QFuture<void> setString(const QString& key, const QString& value) = 0;
};

}  // namespace ambrel
