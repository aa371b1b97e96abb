#include "services/settings/settings_json_format.h"

#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ambrel {
namespace {

// Builds the document as the parser reports it. nlohmann's own builder finds
// each new member of an ordered object by a linear search, which makes a file
// with many keys quadratic to load; here every open object keeps a hash index
// of its keys beside it.
class SettingsBuilder {
 public:
  using Json = SettingsMap;
  using Members = std::vector<std::pair<const std::string, Json>>;

  bool null() { return add(Json(nullptr)); }
  bool boolean(bool value) { return add(Json(value)); }
  bool number_integer(Json::number_integer_t value) { return add(Json(value)); }
  bool number_unsigned(Json::number_unsigned_t value) { return add(Json(value)); }
  bool number_float(Json::number_float_t value, const std::string&) { return add(Json(value)); }
  bool string(std::string& value) { return add(Json(std::move(value))); }
  bool binary(Json::binary_t& value) { return add(Json::binary(std::move(value))); }

  bool start_object(std::size_t) { return open(Json::object()); }
  bool start_array(std::size_t) { return open(Json::array()); }
  bool key(std::string& name) {
    open_.back().key = std::move(name);
    return true;
  }
  bool end_object() { return close(); }
  bool end_array() { return close(); }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
    return false;
  }

  bool tooDeep() const { return tooDeep_; }
  Json take() { return std::move(root_); }

 private:
  struct Open {
    Json* value;
    std::unordered_map<std::string, std::size_t> index;
    std::string key;
  };

  // Places a value in the innermost open container (or makes it the root) and
  // returns where it now lives. The containers above it do not grow while it
  // is open, so the address stays valid until it is closed.
  Json* place(Json value) {
    if (open_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    Open& parent = open_.back();
    if (parent.value->is_array()) {
      parent.value->push_back(std::move(value));
      return &parent.value->back();
    }
    auto& members = static_cast<Members&>(*parent.value->get_ptr<Json::object_t*>());
    const auto [at, added] = parent.index.try_emplace(parent.key, members.size());
    if (!added) {
      members[at->second].second = std::move(value);
      return &members[at->second].second;
    }
    members.emplace_back(std::move(parent.key), std::move(value));
    return &members.back().second;
  }

  bool add(Json value) {
    place(std::move(value));
    return true;
  }

  bool open(Json container) {
    if (static_cast<int>(open_.size()) >= kMaxSettingsDepth) {
      tooDeep_ = true;
      return false;
    }
    open_.push_back(Open{place(std::move(container)), {}, {}});
    return true;
  }

  bool close() {
    open_.pop_back();
    return true;
  }

  Json root_;
  std::vector<Open> open_;
  bool tooDeep_ = false;
};

}  // namespace

std::string encodeSettings(const SettingsMap& values) {
  // Strings only ever enter the map from QString (always valid UTF-8) or from
  // the parser (which rejects invalid UTF-8), so replacing is a safety net that
  // keeps a write from failing on bytes that cannot occur.
  return values.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

DecodedSettings decodeSettings(std::string_view bytes) {
  SettingsBuilder builder;
  const bool parsed = SettingsMap::sax_parse(bytes.begin(), bytes.end(), &builder);
  if (builder.tooDeep()) {
    return {.problem = "nested deeper than " + std::to_string(kMaxSettingsDepth) + " levels"};
  }
  if (!parsed) return {.problem = "not valid UTF-8 JSON"};
  SettingsMap value = builder.take();
  if (!value.is_object()) return {.problem = "not a JSON object"};
  return {.map = std::move(value), .problem = std::nullopt};
}

}  // namespace ambrel
