#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <mutex>
#include <numeric>
#include <thread>
#include <vector>

#include "logic/decode/memory_budget.h"
#include "logic/operations/batch_run.h"
#include "logic/operations/batch_schedule.h"

using namespace pelmaro;
using namespace std::chrono_literals;

namespace {

using Kind = BatchTask::Kind;

BatchTask file(int index) { return {Kind::file, index, 0}; }
BatchTask page(int document, int index) { return {Kind::page, document, index}; }
constexpr BatchTask kWait{Kind::wait, 0, 0};
constexpr BatchTask kDone{Kind::done, 0, 0};

// Image, three-page document, image, two-page document, taken by workers that
// each ask as soon as they are free.
TEST(BatchSchedule, PagesOfOpenedDocumentsGoBeforeTheNextFile) {
  BatchSchedule schedule(4);
  EXPECT_EQ(schedule.total(), 4);
  EXPECT_EQ(schedule.next(), file(0));
  EXPECT_EQ(schedule.next(), file(1));
  schedule.fileRead(0);
  schedule.documentOpened(1, 3);
  EXPECT_EQ(schedule.done(), 1);
  EXPECT_EQ(schedule.total(), 6);  // a step per page in place of the file's one
  EXPECT_EQ(schedule.next(), page(1, 0));
  EXPECT_EQ(schedule.next(), page(1, 1));
  EXPECT_EQ(schedule.next(), page(1, 2));
  EXPECT_EQ(schedule.next(), file(2));
  EXPECT_FALSE(schedule.pageRead(1));
  EXPECT_EQ(schedule.next(), file(3));
  schedule.documentOpened(3, 2);
  EXPECT_EQ(schedule.next(), page(3, 0));
  EXPECT_FALSE(schedule.pageRead(1));
  EXPECT_TRUE(schedule.pageRead(1));  // the document's last page
  schedule.fileRead(2);
  EXPECT_EQ(schedule.next(), page(3, 1));
  EXPECT_EQ(schedule.next(), kDone);  // pages still being read need no one else
  EXPECT_FALSE(schedule.pageRead(3));
  EXPECT_TRUE(schedule.pageRead(3));
  EXPECT_EQ(schedule.done(), 7);
  EXPECT_EQ(schedule.total(), 7);
}

TEST(BatchSchedule, WorkersWaitWhileAFileTakenMayStillAddPages) {
  BatchSchedule document(1);
  EXPECT_EQ(document.next(), file(0));
  EXPECT_EQ(document.next(), kWait);
  EXPECT_EQ(document.next(), kWait);
  document.documentOpened(0, 2);
  EXPECT_EQ(document.next(), page(0, 0));
  EXPECT_EQ(document.next(), page(0, 1));
  EXPECT_EQ(document.next(), kDone);

  BatchSchedule image(1);
  EXPECT_EQ(image.next(), file(0));
  EXPECT_EQ(image.next(), kWait);
  image.fileRead(0);
  EXPECT_EQ(image.next(), kDone);
  EXPECT_EQ(image.done(), 1);

  BatchSchedule empty(0);
  EXPECT_EQ(empty.next(), kDone);
  EXPECT_EQ(empty.total(), 0);
}

// What the steps of a run saw, written from several workers.
struct Seen {
  std::mutex lock;
  std::vector<int> files;
  std::vector<std::vector<int>> pages;  // per file, in the order read
  std::vector<int> documentsRead;
  std::vector<std::pair<int, int>> progress;
  qint64 mostHeld = 0;
};

TEST(BatchRun, AMixedBatchReadsEveryFileAndPageOnceAndEachDocumentAfterItsPages) {
  const std::vector<int> pages{0, 3, 0, 5, 1, 0};  // 0 for an image
  Seen seen;
  seen.pages.resize(pages.size());
  BatchSteps steps;
  steps.readFile = [&](int f) {
    const std::lock_guard held(seen.lock);
    seen.files.push_back(f);
    return pages[static_cast<std::size_t>(f)];
  };
  steps.readPage = [&](int worker, int f, int p) {
    EXPECT_GE(worker, 0);
    EXPECT_LT(worker, 3);
    const std::lock_guard held(seen.lock);
    seen.pages[static_cast<std::size_t>(f)].push_back(p);
  };
  steps.documentRead = [&](int f) {
    const std::lock_guard held(seen.lock);
    EXPECT_EQ(seen.pages[static_cast<std::size_t>(f)].size(),
              static_cast<std::size_t>(pages[static_cast<std::size_t>(f)]));
    seen.documentsRead.push_back(f);
  };
  runBatch(6, 3, steps, [&](int done, int total) { seen.progress.emplace_back(done, total); });

  std::sort(seen.files.begin(), seen.files.end());
  EXPECT_EQ(seen.files, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  for (std::size_t f = 0; f < pages.size(); ++f) {
    std::vector<int> read = seen.pages[f];
    std::sort(read.begin(), read.end());
    std::vector<int> expected(static_cast<std::size_t>(pages[f]));
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(read, expected) << "file " << f;
  }
  std::sort(seen.documentsRead.begin(), seen.documentsRead.end());
  EXPECT_EQ(seen.documentsRead, (std::vector<int>{1, 3, 4}));
  ASSERT_FALSE(seen.progress.empty());
  EXPECT_EQ(seen.progress.back(), std::make_pair(12, 12));  // 3 images + 9 pages
  for (std::size_t i = 1; i < seen.progress.size(); ++i) {
    EXPECT_GE(seen.progress[i].first, seen.progress[i - 1].first);
    EXPECT_GE(seen.progress[i].second, seen.progress[i - 1].second);
  }
}

// Each file takes its share of the budget before it is read, as an image
// does once its header gives its size.
BatchSteps leasing(MemoryBudget& budget, const std::vector<qint64>& needs, Seen& seen,
                   const std::function<void(int)>& whileHeld = {}) {
  BatchSteps steps;
  steps.readFile = [&budget, needs, &seen, whileHeld](int f) {
    const MemoryBudget::Lease lease = budget.acquire(needs[static_cast<std::size_t>(f)]);
    {
      const std::lock_guard held(seen.lock);
      seen.files.push_back(f);
      seen.mostHeld = std::max(seen.mostHeld, budget.held());
    }
    if (whileHeld) whileHeld(f);
    return 0;
  };
  steps.readPage = [](int, int, int) { ADD_FAILURE() << "no documents here"; };
  steps.documentRead = [](int) { ADD_FAILURE() << "no documents here"; };
  return steps;
}

TEST(BatchRun, AFileThatDoesNotFitWaitsForTheBudgetWhileTheOtherWorkersGoOn) {
  MemoryBudget budget(100);
  Seen seen;
  std::promise<void> release;
  const std::shared_future<void> released = release.get_future().share();
  // The first of the two files of 60 to get its share keeps it until the
  // test has seen the other wait for its own; which one that is, the threads
  // decide.
  std::atomic<bool> first{true};
  const BatchSteps steps = leasing(budget, {60, 60, 30}, seen, [released, &first](int) {
    if (first.exchange(false)) released.wait();
  });
  std::thread batch([&] { runBatch(3, 2, steps, [](int, int) {}); });

  bool waited = false;
  for (int i = 0; i < 6000 && !(waited = budget.waiting() == 1); ++i) {
    std::this_thread::sleep_for(10ms);
  }
  {
    const std::lock_guard held(seen.lock);
    EXPECT_TRUE(waited);
    ASSERT_EQ(seen.files.size(), 1u);  // the other holds nothing yet
    EXPECT_LT(seen.files[0], 2);
  }
  release.set_value();
  batch.join();
  std::sort(seen.files.begin(), seen.files.end());
  EXPECT_EQ(seen.files, (std::vector<int>{0, 1, 2}));
  EXPECT_LE(seen.mostHeld, 100);
  EXPECT_EQ(budget.held(), 0);
}

TEST(BatchRun, AFileLargerThanTheWholeBudgetIsReadAloneAndTheBatchEnds) {
  MemoryBudget budget(100);
  Seen seen;
  std::atomic<qint64> heldBesideTheLargeOne{-1};
  const BatchSteps steps = leasing(budget, {30, 150, 30, 30}, seen, [&](int f) {
    if (f == 1) heldBesideTheLargeOne = budget.held() - 150;
  });
  runBatch(4, 3, steps, [](int, int) {});
  EXPECT_EQ(heldBesideTheLargeOne, 0);
  std::sort(seen.files.begin(), seen.files.end());
  EXPECT_EQ(seen.files, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(budget.held(), 0);
}

// A stop asked for while a document is being opened, with the other workers
// waiting for its pages: no page is read, nothing more is started, and every
// worker ends.
TEST(BatchRun, AStopWhileADocumentOpensEndsEveryWorker) {
  std::atomic<bool> stop{false};
  std::atomic<int> filesRead{0};
  std::atomic<int> pagesRead{0};
  BatchSteps steps;
  steps.readFile = [&](int file) {
    ++filesRead;
    if (file != 0) return 0;
    // The others have had time to find nothing to take but this file's pages.
    std::this_thread::sleep_for(50ms);
    stop = true;
    return 5;
  };
  steps.readPage = [&](int, int, int) { ++pagesRead; };
  steps.documentRead = [](int) { ADD_FAILURE() << "no document is finished"; };
  steps.stopped = [&] { return stop.load(); };
  runBatch(1, 4, steps, [](int, int) {});
  EXPECT_EQ(filesRead, 1);
  EXPECT_EQ(pagesRead, 0);
}

// Files not started when the stop came are never started.
TEST(BatchRun, AStoppedBatchStartsNoFileAfterTheStop) {
  std::atomic<bool> stop{false};
  std::mutex lock;
  std::vector<int> read;
  BatchSteps steps;
  steps.readFile = [&](int file) {
    const std::lock_guard held(lock);
    read.push_back(file);
    if (read.size() == 3) stop = true;
    return 0;
  };
  steps.readPage = [](int, int, int) { ADD_FAILURE() << "no documents here"; };
  steps.documentRead = [](int) { ADD_FAILURE() << "no documents here"; };
  steps.stopped = [&] { return stop.load(); };
  runBatch(100, 1, steps, [](int, int) {});
  EXPECT_EQ(read, (std::vector<int>{0, 1, 2}));
}

}  // namespace
