#include "settings_json_format.h"

namespace ambrel {

std::string encodeSettings(const SettingsMap& values) {
  // Strings only ever enter the map from QString (always valid UTF-8) or from
  // the parser (which rejects invalid UTF-8), so replacing is a safety net that
  // keeps a write from failing on bytes that cannot occur.
  return values.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

SettingsMap decodeSettings(const QByteArray& bytes) {
  const auto* begin = reinterpret_cast<const unsigned char*>(bytes.constData());
  SettingsMap parsed = SettingsMap::parse(begin, begin + bytes.size(), nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) return SettingsMap::object();
  return parsed;
}

}  // namespace ambrel
