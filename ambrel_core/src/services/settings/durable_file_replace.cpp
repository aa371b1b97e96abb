#include "durable_file_replace.h"

#include "settings_write_error.h"

#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace ambrel {
namespace {

std::string displayPath(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return {reinterpret_cast<const char*>(text.data()), text.size()};
}

[[noreturn]] void fail(const std::string& what, const std::filesystem::path& path,
                       const std::error_code& error) {
  throw SettingsWriteError(what + " " + displayPath(path) + ": " + error.message());
}

#ifdef _WIN32

std::error_code lastError() { return {static_cast<int>(GetLastError()), std::system_category()}; }

void writeAndSync(const std::filesystem::path& path, std::string_view text) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) fail("cannot create", path, lastError());
  std::error_code error;
  const char* data = text.data();
  std::size_t left = text.size();
  while (left > 0 && !error) {
    const DWORD chunk = left > 0x40000000u ? 0x40000000u : static_cast<DWORD>(left);
    DWORD written = 0;
    if (!WriteFile(file, data, chunk, &written, nullptr)) {
      error = lastError();
    } else {
      data += written;
      left -= written;
    }
  }
  if (!error && !FlushFileBuffers(file)) error = lastError();
  if (!CloseHandle(file) && !error) error = lastError();
  if (error) fail("cannot write", path, error);
}

#else

std::error_code lastError() { return {errno, std::generic_category()}; }

void writeAndSync(const std::filesystem::path& path, std::string_view text) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) fail("cannot create", path, lastError());
  std::error_code error;
  const char* data = text.data();
  std::size_t left = text.size();
  while (left > 0 && !error) {
    const ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno != EINTR) error = lastError();
    } else {
      data += written;
      left -= static_cast<std::size_t>(written);
    }
  }
  if (!error && ::fsync(fd) != 0) error = lastError();
  if (::close(fd) != 0 && !error) error = lastError();
  if (error) fail("cannot write", path, error);
}

#endif

}  // namespace

void replaceFileDurably(const std::filesystem::path& target, const std::filesystem::path& temp,
                        std::string_view text) {
  writeAndSync(temp, text);

  std::error_code renameError;
  std::filesystem::rename(temp, target, renameError);
  if (!renameError) return;

  // Some file systems and sharing modes refuse to replace a file by rename; a
  // copy of the complete temporary file still gives the new content.
  std::error_code copyError;
  std::filesystem::copy_file(temp, target, std::filesystem::copy_options::overwrite_existing,
                             copyError);
  if (copyError) {
    throw SettingsWriteError("cannot replace " + displayPath(target) + ": " +
                             renameError.message() +
                             "; copying instead failed: " + copyError.message());
  }
  std::error_code removeError;
  std::filesystem::remove(temp, removeError);
  if (removeError) fail("cannot remove", temp, removeError);
}

}  // namespace ambrel
