#pragma once

// Makes every file this process writes full after `bytes`, as a full disk
// would: a write past that point fails (EFBIG where the disk would say
// ENOSPC; both reach the program as a failed or short write). The signal the
// limit raises is ignored, so the write only fails. Undone at the end of the
// scope. Linux only; files already larger can still be read.
#include <sys/resource.h>
#include <csignal>

class FullDisk {
 public:
  explicit FullDisk(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &before_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = before_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, previous_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit before_{};
  void (*previous_)(int) = SIG_DFL;
};
