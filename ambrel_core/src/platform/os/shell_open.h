#pragma once

#include "platform/os/os_error.h"

#include <optional>
#include <string>
#include <string_view>

namespace ambrel::os {

// ShellExecuteW reports success with a value above 32; anything else is the
// error code of the message, which names the address as given (UTF-8).
std::optional<OsError> shellExecuteFailure(std::string_view url, long long result);

#ifdef _WIN32
// Opens `url` (UTF-8) with the user's default program through ShellExecuteW,
// looked up in shell32.dll on every call. Blocks until the shell has accepted
// or refused the request.
std::optional<OsError> shellOpen(std::string_view url);
#endif

}  // namespace ambrel::os
