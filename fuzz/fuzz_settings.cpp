// Feeds arbitrary bytes to the settings loader as the text of settings.json.
// Whatever loads must survive being written back: the writer's text loads
// again, to the same members in the same order, and writes to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "services/settings/settings_json_format.h"

namespace {

[[noreturn]] void fail(const char* what, std::string_view text) {
  std::fprintf(stderr, "settings round trip: %s\n--- written text ---\n%.*s\n--- end ---\n", what,
               static_cast<int>(text.size()), text.data());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view file(reinterpret_cast<const char*>(data), size);
  const ambrel::DecodedSettings loaded = ambrel::decodeSettings(file);
  if (loaded.problem) {
    if (!loaded.map.is_object() || !loaded.map.empty()) fail("refused file left members", file);
    return 0;
  }
  if (!loaded.map.is_object()) fail("loaded something other than an object", file);

  const std::string written = ambrel::encodeSettings(loaded.map);
  const ambrel::DecodedSettings reloaded = ambrel::decodeSettings(written);
  if (reloaded.problem) fail(reloaded.problem->c_str(), written);
  if (reloaded.map != loaded.map) fail("reloaded members differ", written);
  if (ambrel::encodeSettings(reloaded.map) != written) fail("second write differs", written);
  return 0;
}
