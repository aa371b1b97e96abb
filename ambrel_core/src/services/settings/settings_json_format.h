#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace ambrel {

// The settings file's content: the members of one JSON object, in file order.
using SettingsMap = nlohmann::ordered_json;

// Deeper input is refused rather than loaded: writing it back recurses once
// per level, and nothing this program stores is nested at all.
inline constexpr int kMaxSettingsDepth = 256;

// The file's text: two-space indentation, members in map order, non-ASCII
// characters as they are, no line break at the end; "{}" for an empty map.
std::string encodeSettings(const SettingsMap& values);

// What the file held: the members of its object, or an empty map and the
// reason nothing could be taken from it (not UTF-8, not JSON, nested deeper
// than kMaxSettingsDepth, JSON that is not an object).
struct DecodedSettings {
  SettingsMap map = SettingsMap::object();
  std::optional<std::string> problem;
};

// One pass over the text, in time linear in its size also for objects with
// very many members; a repeated key keeps its first place and its last value.
DecodedSettings decodeSettings(std::string_view bytes);

}  // namespace ambrel
