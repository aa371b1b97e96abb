#include "logic/operations/batch_schedule.h"

#include <algorithm>
#include <cassert>
#include <cstddef>

namespace pelmaro {

BatchSchedule::BatchSchedule(int files)
    : files_(std::max(files, 0)), pagesLeft_(static_cast<std::size_t>(files_)), total_(files_) {}

BatchTask BatchSchedule::next() {
  while (!documents_.empty() && documents_.front().nextPage >= documents_.front().pages) {
    documents_.pop_front();
  }
  if (!documents_.empty()) {
    Document& document = documents_.front();
    return {BatchTask::Kind::page, document.file, document.nextPage++};
  }
  if (nextFile_ < files_) {
    ++opening_;
    return {BatchTask::Kind::file, nextFile_++, 0};
  }
  return {opening_ > 0 ? BatchTask::Kind::wait : BatchTask::Kind::done, 0, 0};
}

void BatchSchedule::fileRead([[maybe_unused]] int file) {
  assert(file >= 0 && file < nextFile_ && opening_ > 0);
  --opening_;
  ++done_;
}

void BatchSchedule::documentOpened(int file, int pages) {
  assert(file >= 0 && file < nextFile_ && opening_ > 0 && pages > 0);
  --opening_;
  pagesLeft_[static_cast<std::size_t>(file)] = pages;
  documents_.push_back({file, pages, 0});
  // The file's one step becomes one per page.
  total_ += pages - 1;
}

bool BatchSchedule::pageRead(int file) {
  int& left = pagesLeft_[static_cast<std::size_t>(file)];
  assert(left > 0);
  ++done_;
  return --left == 0;
}

}  // namespace pelmaro
