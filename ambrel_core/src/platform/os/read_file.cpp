#include "platform/os/read_file.h"

#include <algorithm>

#ifdef _WIN32
#include "platform/os/text.h"

#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace ambrel::os {

#ifdef _WIN32

FileContent readRegularFile(const std::filesystem::path& path, std::uintmax_t maxBytes) {
  using Status = FileContent::Status;
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return {};
    // A folder cannot be opened without backup semantics: access is denied.
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
      return {Status::notRegular, {}, "a folder"};
    }
    return {Status::unreadable, {}, systemErrorText(error)};
  }
  FileContent result;
  LARGE_INTEGER size{};
  if (GetFileType(file) != FILE_TYPE_DISK) {
    result = {Status::notRegular, {}, "not a disk file"};
  } else if (!GetFileSizeEx(file, &size)) {
    result = {Status::unreadable, {}, systemErrorText(GetLastError())};
  } else if (static_cast<std::uintmax_t>(size.QuadPart) > maxBytes) {
    result = {Status::tooLarge, {}, std::to_string(size.QuadPart) + " bytes"};
  } else {
    result.status = Status::ok;
    result.bytes.resize(static_cast<std::size_t>(size.QuadPart));
    std::size_t done = 0;
    while (done < result.bytes.size()) {
      DWORD read = 0;
      const DWORD chunk =
          static_cast<DWORD>(std::min<std::size_t>(result.bytes.size() - done, 1u << 30));
      if (!ReadFile(file, result.bytes.data() + done, chunk, &read, nullptr)) {
        result = {Status::unreadable, {}, systemErrorText(GetLastError())};
        break;
      }
      if (read == 0) break;  // shrank while being read
      done += read;
    }
    if (result.status == Status::ok) result.bytes.resize(done);
  }
  CloseHandle(file);
  return result;
}

#else

FileContent readRegularFile(const std::filesystem::path& path, std::uintmax_t maxBytes) {
  using Status = FileContent::Status;
  // O_NONBLOCK: opening a FIFO without a writer would otherwise wait forever.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    const int error = errno;
    if (error == ENOENT || error == ENOTDIR) return {};
    return {Status::unreadable, {}, std::strerror(error)};
  }
  FileContent result;
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    result = {Status::unreadable, {}, std::strerror(errno)};
  } else if (!S_ISREG(info.st_mode)) {
    result = {Status::notRegular, {}, S_ISDIR(info.st_mode) ? "a folder" : "not a regular file"};
  } else if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
    result = {Status::tooLarge, {}, std::to_string(info.st_size) + " bytes"};
  } else {
    result.status = Status::ok;
    result.bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    while (done < result.bytes.size()) {
      const ssize_t read = ::read(fd, result.bytes.data() + done, result.bytes.size() - done);
      if (read < 0 && errno == EINTR) continue;
      if (read < 0) {
        result = {Status::unreadable, {}, std::strerror(errno)};
        break;
      }
      if (read == 0) break;  // shrank while being read
      done += static_cast<std::size_t>(read);
    }
    if (result.status == Status::ok) result.bytes.resize(done);
  }
  ::close(fd);
  return result;
}

#endif

}  // namespace ambrel::os
