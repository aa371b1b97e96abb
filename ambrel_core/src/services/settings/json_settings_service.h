#pragma once

#include "services/settings/settings_json_format.h"
#include "services/settings/settings_service.h"

#include <QThreadPool>

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace ambrel {

// The settings store backed by settings.json in one folder. The file is read
// once at construction; every setString rewrites the whole file on a worker
// thread. A file that exists but cannot be read or parsed is moved aside to
// settings.json.bad by the first write, so nothing the user had is lost. Writes run strictly one
// after another in the order they were started, and each encodes the map as it is when that write
// begins, so the last write of a burst always carries the latest value of every key.
class JsonSettingsService final : public SettingsService {
 public:
  // Creates `folder` (with its parents) when missing and loads the file.
  // Throws std::runtime_error when the folder cannot be created.
  explicit JsonSettingsService(const QString& folder);

  JsonSettingsService(const JsonSettingsService&) = delete;
  JsonSettingsService& operator=(const JsonSettingsService&) = delete;

  std::optional<QString> getString(const QString& key) const override;
  QFuture<void> setString(const QString& key, const QString& value) override;

  const std::filesystem::path& settingsFile() const { return settingsFile_; }

 private:
  // Shared with the writes in flight, which may outlive a call but never the
  // pool that runs them.
  struct Values {
    std::mutex mutex;
    SettingsMap map = SettingsMap::object();
    // Why the file on disk could not be loaded, until it has been kept aside.
    std::optional<std::string> unreadable;
  };

  void loadSync();

  std::filesystem::path settingsFile_;
  std::filesystem::path tempFile_;
  std::filesystem::path badFile_;
  std::shared_ptr<Values> values_;
  // One thread, so the pool's queue is the write chain. Destroying the store
  // waits for the writes still queued.
  QThreadPool writer_;
};

}  // namespace ambrel
