#pragma once

#include <cstdint>
#include <memory>
#include <variant>

#include "platform/os/os_error.h"

namespace ambrel::os {

#ifdef _WIN32
// A child process held in a job object: the system refuses it more committed
// memory than the job allows, and ends it when the job is let go, the
// parent's own end included. What setrlimit and PR_SET_PDEATHSIG do on Linux.
class ChildJob {
 public:
  // Puts the running process `processId` into a new job that allows it at
  // most `memoryBytes` of committed memory.
  static std::variant<ChildJob, OsError> hold(unsigned long processId, std::uint64_t memoryBytes);

  // Ends the process, if it still runs.
  ~ChildJob() = default;
  ChildJob(ChildJob&&) noexcept = default;
  ChildJob& operator=(ChildJob&&) noexcept = default;

 private:
  explicit ChildJob(std::shared_ptr<void> job) : job_(std::move(job)) {}
  std::shared_ptr<void> job_;  // the job's handle, closed last
};
#endif

}  // namespace ambrel::os
