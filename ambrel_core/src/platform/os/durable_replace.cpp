#include "platform/os/durable_replace.h"

#include <string>

#ifdef _WIN32
#include "platform/os/text.h"

#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace ambrel::os {
namespace {

std::string displayPath(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return {reinterpret_cast<const char*>(text.data()), text.size()};
}

#ifdef _WIN32

using Failure = std::optional<OsError>;

OsError failure(const std::string& what, const std::filesystem::path& path, DWORD code) {
  return {what + " " + displayPath(path) + ": " + systemErrorText(code)};
}

class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  ~Handle() {
    if (valid()) CloseHandle(handle_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return handle_; }
  // Closing can report a late write error, so it is a step of its own.
  bool close() {
    const bool closed = CloseHandle(handle_) != 0;
    handle_ = INVALID_HANDLE_VALUE;
    return closed;
  }

 private:
  HANDLE handle_;
};

// The temporary file is always a new one: whatever had its name before, a
// link to another file above all, is removed first and never written through.
Failure writeAndFlush(const std::filesystem::path& path, std::string_view text) {
  if (!DeleteFileW(path.c_str())) {
    const DWORD error = GetLastError();
    // Nothing there, or no folder for it: creating it says what is wrong.
    if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND) {
      return failure("cannot remove", path, error);
    }
  }
  Handle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                          FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  if (!file.valid()) return failure("cannot create", path, GetLastError());
  const char* data = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    const DWORD chunk = left > 0x40000000u ? 0x40000000u : static_cast<DWORD>(left);
    DWORD written = 0;
    if (!WriteFile(file.get(), data, chunk, &written, nullptr)) {
      return failure("cannot write", path, GetLastError());
    }
    data += written;
    left -= written;
  }
  if (!FlushFileBuffers(file.get())) return failure("cannot flush", path, GetLastError());
  if (!file.close()) return failure("cannot close", path, GetLastError());
  return std::nullopt;
}

// The copy that stands in for a refused rename: CopyFileW opens the target
// with read and write sharing, so it gets past a reader that only forbids
// deletion; the copy is then flushed like the temporary file was.
Failure copyAndFlush(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (!CopyFileW(from.c_str(), to.c_str(), FALSE)) {
    return failure("cannot copy onto", to, GetLastError());
  }
  Handle copy(CreateFileW(to.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!copy.valid()) return failure("cannot open the copy", to, GetLastError());
  if (!FlushFileBuffers(copy.get())) return failure("cannot flush", to, GetLastError());
  if (!copy.close()) return failure("cannot close", to, GetLastError());
  return std::nullopt;
}

Failure replace(const std::filesystem::path& target, const std::filesystem::path& temp,
                std::string_view text) {
  if (auto error = writeAndFlush(temp, text)) return error;
  if (MoveFileExW(temp.c_str(), target.c_str(),
                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return std::nullopt;
  }
  const DWORD renameError = GetLastError();
  if (auto copyError = copyAndFlush(temp, target)) {
    return OsError{"cannot replace " + displayPath(target) + ": " + systemErrorText(renameError) +
                   "; " + copyError->message};
  }
  if (!DeleteFileW(temp.c_str())) return failure("cannot remove", temp, GetLastError());
  return std::nullopt;
}

void removeQuietly(const std::filesystem::path& path) { DeleteFileW(path.c_str()); }

#else

using Failure = std::optional<OsError>;

OsError failure(const std::string& what, const std::filesystem::path& path, int code) {
  return {what + " " + displayPath(path) + ": " + std::strerror(code)};
}

// The temporary file is always a new one: whatever had its name before, a
// link to another file above all, is removed first and never written through.
Failure writeAndSync(const std::filesystem::path& path, std::string_view text) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) return failure("cannot remove", path, errno);
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return failure("cannot create", path, errno);
  const char* data = text.data();
  std::size_t left = text.size();
  Failure error;
  while (left > 0 && !error) {
    const ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno != EINTR) error = failure("cannot write", path, errno);
    } else {
      data += written;
      left -= static_cast<std::size_t>(written);
    }
  }
  if (!error && ::fsync(fd) != 0) error = failure("cannot sync", path, errno);
  if (::close(fd) != 0 && !error) error = failure("cannot close", path, errno);
  return error;
}

Failure syncFile(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return failure("cannot open the copy", path, errno);
  Failure error;
  if (::fsync(fd) != 0) error = failure("cannot sync", path, errno);
  if (::close(fd) != 0 && !error) error = failure("cannot close", path, errno);
  return error;
}

// A rename lives in the folder's entries: until the folder itself is synced,
// a power cut may bring back the old name.
Failure syncFolder(const std::filesystem::path& folder) {
  const std::filesystem::path path = folder.empty() ? std::filesystem::path(".") : folder;
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return failure("cannot open the folder", path, errno);
  Failure error;
  if (::fsync(fd) != 0) error = failure("cannot sync the folder", path, errno);
  ::close(fd);
  return error;
}

Failure replace(const std::filesystem::path& target, const std::filesystem::path& temp,
                std::string_view text) {
  if (auto error = writeAndSync(temp, text)) return error;
  std::error_code renameError;
  std::filesystem::rename(temp, target, renameError);
  if (!renameError) return syncFolder(target.parent_path());

  // Some file systems refuse to replace a file by rename; a copy of the
  // complete temporary file still gives the new content.
  std::error_code copyError;
  std::filesystem::copy_file(temp, target, std::filesystem::copy_options::overwrite_existing,
                             copyError);
  if (copyError) {
    return OsError{"cannot replace " + displayPath(target) + ": " + renameError.message() +
                   "; copying instead failed: " + copyError.message()};
  }
  if (auto error = syncFile(target)) return error;
  std::error_code removeError;
  std::filesystem::remove(temp, removeError);
  if (removeError)
    return OsError{"cannot remove " + displayPath(temp) + ": " + removeError.message()};
  return syncFolder(target.parent_path());
}

void removeQuietly(const std::filesystem::path& path) {
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
}

#endif

}  // namespace

std::optional<OsError> replaceFileDurably(const std::filesystem::path& target,
                                          const std::filesystem::path& temp,
                                          std::string_view text) {
  auto error = replace(target, temp, text);
  // A half-written or orphaned temporary file helps nobody; the target keeps
  // its previous content.
  if (error) removeQuietly(temp);
  return error;
}

}  // namespace ambrel::os
