#pragma once

#include <chrono>

namespace pelmaro {

// The processor time one image's reading may take on its thread, checked
// between reader calls: the search stops there and the image reads as too
// long to read. Each call is kept short by the finder-pattern bound, so the
// whole reading ends soon after the budget is spent.
class ReadBudget {
 public:
  explicit ReadBudget(std::chrono::milliseconds cpu);

  // A budget that is never spent, for callers that bound nothing.
  static ReadBudget unlimited();

  bool spent() const;

 private:
  ReadBudget() = default;

  std::chrono::nanoseconds start_{};
  std::chrono::nanoseconds limit_{};
  bool bounded_ = false;
};

// What reading one image may cost: a few seconds, about twice what every
// step takes on a blank picture of 120 megapixels, so that a photo without a
// code still says so on a slower machine or a busy one, and far less than a
// file made to keep the reader busy would take.
// Builds instrumented by a sanitizer run several times slower and get as
// much more.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
inline constexpr std::chrono::milliseconds kReadCpuLimit{4 * 8000};
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
inline constexpr std::chrono::milliseconds kReadCpuLimit{4 * 8000};
#else
inline constexpr std::chrono::milliseconds kReadCpuLimit{8000};
#endif
#else
inline constexpr std::chrono::milliseconds kReadCpuLimit{8000};
#endif

}  // namespace pelmaro
