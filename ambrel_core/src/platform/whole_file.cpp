#include "platform/whole_file.h"

#include <QSaveFile>
#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace ambrel {
namespace {

bool syncToDisk(QSaveFile& file) {
  const int fd = file.handle();
  if (fd < 0) return false;
#ifdef _WIN32
  return _commit(fd) == 0;
#else
  return ::fsync(fd) == 0;
#endif
}

}  // namespace

std::optional<QString> saveWhole(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
  qint64 written = 0;
  while (written < bytes.size()) {
    const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
    if (n <= 0) {
      const QString why = file.errorString();
      file.cancelWriting();
      return why;
    }
    written += n;
  }
  // Some file systems report a full disk only when the data reaches it.
  if (!file.flush() || !syncToDisk(file)) {
    const QString why = file.error() != QFileDevice::NoError
                            ? file.errorString()
                            : QString::fromLocal8Bit(std::strerror(errno));
    file.cancelWriting();
    return why;
  }
  if (!file.commit()) return file.errorString();
  return std::nullopt;
}

}  // namespace ambrel
