#pragma once

#include <QByteArray>
#include <QFile>
#include <QFuture>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace ambrel::testing {

// Sets or clears an environment variable for one scope and puts back what was
// there before.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const std::optional<QByteArray>& value) : name_(name) {
    if (qEnvironmentVariableIsSet(name)) previous_ = qgetenv(name);
    if (value) {
      qputenv(name, *value);
    } else {
      qunsetenv(name);
    }
  }
  ~ScopedEnvironment() {
    if (previous_) {
      qputenv(name_, *previous_);
    } else {
      qunsetenv(name_);
    }
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  const char* name_;
  std::optional<QByteArray> previous_;
};

inline QByteArray readAll(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

inline bool writeAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Waits for a write and tells whether it succeeded.
inline bool succeeded(QFuture<void> future) {
  try {
    future.waitForFinished();
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace ambrel::testing
