#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace ambrel::os {

// A small file read whole, but only when it is a regular file: a FIFO, a
// device or a folder at the path is reported, never waited on or read.
struct FileContent {
  enum class Status { ok, missing, notRegular, tooLarge, unreadable };
  Status status = Status::missing;
  std::string bytes;   // the content when ok
  std::string reason;  // the system's words otherwise
};

FileContent readRegularFile(const std::filesystem::path& path, std::uintmax_t maxBytes);

}  // namespace ambrel::os
