#pragma once

#include <QByteArray>

#include <nlohmann/json.hpp>

#include <string>

namespace ambrel {

// The settings file's content: the members of one JSON object, in file order.
using SettingsMap = nlohmann::ordered_json;

// The file's text: two-space indentation, members in map order, non-ASCII
// characters as they are, no line break at the end; "{}" for an empty map.
std::string encodeSettings(const SettingsMap& values);

// The members of the object that `bytes` hold. Anything else (not UTF-8, not
// JSON, JSON that is not an object) gives an empty map.
SettingsMap decodeSettings(const QByteArray& bytes);

}  // namespace ambrel
