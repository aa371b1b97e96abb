#include "platform/os/child_job.h"

#ifdef _WIN32
#include <windows.h>

#include <string>

#include "platform/os/text.h"

namespace ambrel::os {

namespace {

OsError failure(const char* what) {
  return OsError{std::string(what) + ": " + systemErrorText(GetLastError())};
}

}  // namespace

std::variant<ChildJob, OsError> ChildJob::hold(unsigned long processId, std::uint64_t memoryBytes) {
  const std::shared_ptr<void> job(CreateJobObjectW(nullptr, nullptr), [](void* handle) {
    if (handle) CloseHandle(handle);
  });
  if (!job.get()) return failure("creating a job object");
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
  limits.BasicLimitInformation.LimitFlags =
      JOB_OBJECT_LIMIT_PROCESS_MEMORY | JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
  limits.ProcessMemoryLimit = static_cast<SIZE_T>(memoryBytes);
  if (!SetInformationJobObject(job.get(), JobObjectExtendedLimitInformation, &limits,
                               sizeof limits)) {
    return failure("setting the job's limits");
  }
  HANDLE process = OpenProcess(PROCESS_SET_QUOTA | PROCESS_TERMINATE, FALSE, processId);
  if (!process) return failure("opening the child process");
  const BOOL assigned = AssignProcessToJobObject(job.get(), process);
  CloseHandle(process);
  if (!assigned) return failure("putting the child process in its job");
  return ChildJob(job);
}

}  // namespace ambrel::os
#endif
