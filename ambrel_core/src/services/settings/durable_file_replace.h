#pragma once

#include <filesystem>
#include <string_view>

namespace ambrel {

// Puts `text` at `target` so that a crash at any moment leaves either the old
// file or the complete new one there: the text goes to `temp`, is forced to
// disk, and `temp` is renamed over `target`. When the rename fails, `temp` is
// copied onto `target` and removed. Throws SettingsWriteError on failure.
void replaceFileDurably(const std::filesystem::path& target, const std::filesystem::path& temp,
                        std::string_view text);

}  // namespace ambrel
