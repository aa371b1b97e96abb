#pragma once

#include "platform/os/os_error.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace ambrel::os {

// Puts `text` at `target` so that a crash or power cut at any moment leaves
// either the old file or the complete new one there. The text goes to `temp`
// and is forced to disk; `temp` then takes the place of `target` by a rename
// that is itself made durable (write-through on Windows, the folder synced
// elsewhere). When the rename is refused (on Windows, a reader holding
// `target` without delete sharing), the complete `temp` is copied onto
// `target`, flushed, and removed. On failure `temp` is removed and the error
// names the step, the path and the system's reason.
std::optional<OsError> replaceFileDurably(const std::filesystem::path& target,
                                          const std::filesystem::path& temp, std::string_view text);

}  // namespace ambrel::os
