// Loading settings files with many members: the load builds each object in
// one pass, so the time per member stays flat as the count grows.
#include <benchmark/benchmark.h>

#include <string>

#include "services/settings/settings_json_format.h"

namespace {

std::string settingsWithKeys(std::int64_t count) {
  std::string text = "{";
  for (std::int64_t i = 0; i < count; ++i) {
    if (i > 0) text += ',';
    text += "\"key" + std::to_string(i) + "\": \"value " + std::to_string(i) + "\"";
  }
  return text + "}";
}

void loadManyKeys(benchmark::State& state) {
  const std::string text = settingsWithKeys(state.range(0));
  for (auto _ : state) {
    ambrel::DecodedSettings decoded = ambrel::decodeSettings(text);
    benchmark::DoNotOptimize(decoded.map);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(loadManyKeys)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
