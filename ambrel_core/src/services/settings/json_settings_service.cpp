#include "json_settings_service.h"

#include "durable_replace.h"
#include "settings_write_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPromise>

#include <stdexcept>

namespace ambrel {
namespace {

std::filesystem::path toPath(const QString& path) {
#ifdef _WIN32
  return std::filesystem::path(path.toStdWString());
#else
  return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

QString toQString(const std::filesystem::path& path) {
#ifdef _WIN32
  return QString::fromStdWString(path.native());
#else
  return QFile::decodeName(QByteArray::fromStdString(path.native()));
#endif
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
  writer_.setMaxThreadCount(1);
  loadSync();
}

void JsonSettingsService::loadSync() {
  const QString path = toQString(settingsFile_);
  if (!QFileInfo::exists(path)) return;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return;  // unreadable: start empty, leave the file be
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return;
  values_->map = decodeSettings(bytes);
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
  writer_.start([promise, values = values_, target = settingsFile_, temp = tempFile_] {
    try {
      std::string text;
      {
        const std::lock_guard lock(values->mutex);
        text = encodeSettings(values->map);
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
