#include "logic/decode/read_budget.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <time.h>
#endif

namespace pelmaro {
namespace {

// Processor time of the calling thread: other workers and a loaded machine
// do not eat into one image's budget.
std::chrono::nanoseconds threadCpuTime() {
#ifdef _WIN32
  FILETIME created, exited, kernel, user;
  if (!GetThreadTimes(GetCurrentThread(), &created, &exited, &kernel, &user)) return {};
  const auto ticks = [](const FILETIME& t) {
    return (static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
  };
  return std::chrono::nanoseconds((ticks(kernel) + ticks(user)) * 100);
#else
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
#endif
}

}  // namespace

ReadBudget::ReadBudget(std::chrono::milliseconds cpu)
    : start_(threadCpuTime()), limit_(cpu), bounded_(true) {}

ReadBudget ReadBudget::unlimited() { return ReadBudget(); }

bool ReadBudget::spent() const { return bounded_ && threadCpuTime() - start_ > limit_; }

}  // namespace pelmaro
