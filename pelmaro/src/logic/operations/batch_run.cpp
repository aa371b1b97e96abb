#include "logic/operations/batch_run.h"

#include <QThreadPool>
#include <algorithm>
#include <condition_variable>
#include <mutex>

#include "logic/operations/batch_schedule.h"

namespace pelmaro {

void runBatch(int files, int workers, const BatchSteps& steps,
              const std::function<void(int, int)>& progress) {
  BatchSchedule schedule(files);
  std::mutex lock;
  std::condition_variable changed;  // a file taken gave its answer

  const auto work = [&](int worker) {
    std::unique_lock held(lock);
    // Asked before a task is taken, never after: a file taken and left would
    // keep the workers that wait for its answer waiting for ever.
    const auto stopped = [&steps] { return steps.stopped && steps.stopped(); };
    for (BatchTask task; !stopped() && (task = schedule.next()).kind != BatchTask::Kind::done;) {
      switch (task.kind) {
        case BatchTask::Kind::wait:
          changed.wait(held);
          break;
        case BatchTask::Kind::file: {
          held.unlock();
          const int pages = steps.readFile(task.file);
          held.lock();
          if (pages > 0) {
            schedule.documentOpened(task.file, pages);
          } else {
            schedule.fileRead(task.file);
          }
          progress(schedule.done(), schedule.total());
          changed.notify_all();
          break;
        }
        case BatchTask::Kind::page: {
          held.unlock();
          steps.readPage(worker, task.file, task.page);
          held.lock();
          if (schedule.pageRead(task.file)) {
            // The lock orders every other worker's page before this call.
            held.unlock();
            steps.documentRead(task.file);
            held.lock();
          }
          progress(schedule.done(), schedule.total());
          break;
        }
        case BatchTask::Kind::done:
          break;
      }
    }
    // A worker waiting for a file this one read looks at the stop again.
    changed.notify_all();
  };

  // Even a batch of one file gets every worker: a document is shared out
  // page by page.
  const int helpers = std::max(workers, 1) - 1;
  QThreadPool pool;
  pool.setMaxThreadCount(std::max(helpers, 1));
  for (int w = 1; w <= helpers; ++w) pool.start([&work, w] { work(w); });
  work(0);
  pool.waitForDone();
}

}  // namespace pelmaro
