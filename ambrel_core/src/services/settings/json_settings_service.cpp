#include "services/settings/json_settings_service.h"

#include "platform/os/durable_replace.h"
#include "platform/os/read_file.h"
#include "services/settings/settings_write_error.h"

#include <QDir>
#include <QFile>
#include <QPromise>

#include <cstdio>
#include <stdexcept>
#include <system_error>

namespace ambrel {
namespace {

std::filesystem::path toPath(const QString& path) {
#ifdef _WIN32
  return std::filesystem::path(path.toStdWString());
#else
  return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

// Far above any real settings file (a list of ten thousand files is about a
// megabyte) and far below what would stall the start.
constexpr std::uintmax_t kMaxSettingsBytes = 64u << 20;

std::string displayPath(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return {reinterpret_cast<const char*>(text.data()), text.size()};
}

// Moves the file that could not be loaded out of the way of the write that is
// about to replace it; one earlier copy is replaced.
void keepAside(const std::filesystem::path& file, const std::filesystem::path& bad,
               const std::string& reason) {
  std::error_code error;
  std::filesystem::rename(file, bad, error);
  if (error == std::errc::no_such_file_or_directory) return;
  if (error) {
    throw SettingsWriteError("cannot keep the unreadable " + displayPath(file) + " as " +
                             displayPath(bad) + ": " + error.message());
  }
  std::fprintf(stderr, "%s could not be read (%s); it is kept as %s\n", displayPath(file).c_str(),
               reason.c_str(), displayPath(bad).c_str());
}

}  // namespace

JsonSettingsService::JsonSettingsService(const QString& folder)
    : values_(std::make_shared<Values>()) {
  if (!QDir().mkpath(folder)) {
    throw std::runtime_error("cannot create the settings folder " + folder.toStdString());
  }
  // The platform's own separator joins the parts, and a folder given with a
  // trailing separator does not get a second one.
  settingsFile_ = toPath(folder) / "settings.json";
  tempFile_ = settingsFile_;
  tempFile_.replace_extension(".json.tmp");
  badFile_ = settingsFile_;
  badFile_.replace_extension(".json.bad");
  writer_.setMaxThreadCount(1);
  loadSync();
}

void JsonSettingsService::loadSync() {
  using Status = os::FileContent::Status;
  const os::FileContent file = os::readRegularFile(settingsFile_, kMaxSettingsBytes);
  switch (file.status) {
    case Status::missing:
      return;
    case Status::notRegular:
      // Not a file anyone wrote settings into; the first write replaces it
      // (or fails, for a folder) like any other.
      return;
    case Status::tooLarge:
      values_->unreadable = "too large: " + file.reason;
      return;
    case Status::unreadable:
      values_->unreadable = file.reason;
      return;
    case Status::ok:
      break;
  }
  DecodedSettings decoded = decodeSettings(file.bytes);
  values_->map = std::move(decoded.map);
  values_->unreadable = std::move(decoded.problem);
}

std::optional<QString> JsonSettingsService::getString(const QString& key) const {
  const std::lock_guard lock(values_->mutex);
  const auto it = values_->map.find(key.toStdString());
  if (it == values_->map.end() || !it->is_string()) return std::nullopt;
  return QString::fromStdString(it->get_ref<const std::string&>());
}

QFuture<void> JsonSettingsService::setString(const QString& key, const QString& value) {
  {
    const std::lock_guard lock(values_->mutex);
    values_->map[key.toStdString()] = value.toStdString();
  }
  // The future belongs to a promise rather than to the task: a caller that
  // waits for a task's own future makes Qt run that task at once on the waiting
  // thread, ahead of the writes queued before it.
  auto promise = std::make_shared<QPromise<void>>();
  QFuture<void> done = promise->future();
  promise->start();
  writer_.start(
      [promise, values = values_, target = settingsFile_, temp = tempFile_, bad = badFile_] {
        try {
          std::string text;
          std::optional<std::string> unreadable;
          {
            const std::lock_guard lock(values->mutex);
            text = encodeSettings(values->map);
            unreadable = values->unreadable;
          }
          if (unreadable) {
            keepAside(target, bad, *unreadable);
            const std::lock_guard lock(values->mutex);
            values->unreadable.reset();
          }
          if (const auto error = os::replaceFileDurably(target, temp, text)) {
            throw SettingsWriteError(error->message);
          }
        } catch (const QException& error) {
          promise->setException(error);
        } catch (...) {
          promise->setException(std::current_exception());
        }
        promise->finish();
      });
  return done;
}

}  // namespace ambrel
