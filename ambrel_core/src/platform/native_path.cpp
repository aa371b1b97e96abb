#include "platform/native_path.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace ambrel {
#ifndef _WIN32
namespace {

// Linux paths are bytes: those that are not UTF-8 are kept as lone low
// surrogates, one per byte. Windows paths are UTF-16 already.
constexpr char16_t kKeptByteBase = 0xDC00;

// The length of the well-formed UTF-8 sequence at `at`, or 0.
int sequenceLength(QByteArrayView bytes, qsizetype at, char32_t& codePoint) {
  const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char lead = byte(at);
  int length = 0;
  char32_t min = 0;
  if (lead < 0x80) {
    codePoint = lead;
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, codePoint = lead & 0x1F, min = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, codePoint = lead & 0x0F, min = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, codePoint = lead & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  if (at + length > bytes.size()) return 0;
  for (int i = 1; i < length; ++i) {
    const unsigned char next = byte(at + i);
    if ((next & 0xC0) != 0x80) return 0;
    codePoint = (codePoint << 6) | (next & 0x3F);
  }
  // Overlong forms, encoded surrogates and values past U+10FFFF are not UTF-8.
  if (codePoint < min || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
    return 0;
  }
  return length;
}

bool isKeptByte(const QString& text, qsizetype i) {
  const char16_t unit = text[i].unicode();
  if (unit < 0xDC80 || unit > 0xDCFF) return false;
  // A low surrogate after a high one is half of a character, not a kept byte.
  return i == 0 || !QChar::isHighSurrogate(text[i - 1].unicode());
}

}  // namespace
#endif

#ifdef _WIN32

QString pathFromNative(QByteArrayView bytes) { return QString::fromUtf8(bytes); }
QByteArray nativePath(const QString& path) { return path.toUtf8(); }
QString pathFromLocalUrl(const QUrl& url) {
  return url.isLocalFile() ? url.toLocalFile() : QString();
}
bool isExistingFile(const QString& path) { return QFileInfo(path).isFile(); }

std::optional<QString> openForReading(QFile& file, const QString& path) {
  file.setFileName(path);
  if (file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.errorString();
}

#else

QString pathFromNative(QByteArrayView bytes) {
  QString path;
  path.reserve(bytes.size());
  for (qsizetype at = 0; at < bytes.size();) {
    char32_t codePoint = 0;
    const int length = sequenceLength(bytes, at, codePoint);
    if (length == 0) {
      path += QChar(char16_t(kKeptByteBase + static_cast<unsigned char>(bytes[at])));
      ++at;
    } else {
      path += QString::fromUcs4(&codePoint, 1);
      at += length;
    }
  }
  return path;
}

QByteArray nativePath(const QString& path) {
  QByteArray bytes;
  bytes.reserve(path.size());
  qsizetype runStart = 0;
  for (qsizetype i = 0; i < path.size(); ++i) {
    if (!isKeptByte(path, i)) continue;
    bytes += QStringView(path).mid(runStart, i - runStart).toUtf8();
    bytes += static_cast<char>(path[i].unicode() - kKeptByteBase);
    runStart = i + 1;
  }
  bytes += QStringView(path).mid(runStart).toUtf8();
  return bytes;
}

QString pathFromLocalUrl(const QUrl& url) {
  if (!url.isLocalFile()) return {};
  // The encoded form still holds the name's bytes as %XX.
  return pathFromNative(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
}

bool isExistingFile(const QString& path) {
  struct stat info {};
  return ::stat(nativePath(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<QString> openForReading(QFile& file, const QString& path) {
  // O_NONBLOCK: a FIFO must not hold a worker until someone writes to it.
  const int fd = ::open(nativePath(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return QString::fromLocal8Bit(std::strerror(errno));
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return file.errorString();
  }
  return std::nullopt;
}

#endif

bool hasLoneSurrogates(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c.isHighSurrogate()) {
      if (i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
        ++i;
        continue;
      }
      return true;
    }
    if (c.isLowSurrogate()) return true;
  }
  return false;
}

}  // namespace ambrel
