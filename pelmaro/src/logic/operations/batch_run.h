#pragma once

#include <functional>

namespace pelmaro {

// The work a batch is made of. Each is called on a worker thread, outside the
// schedule's lock, and must not throw.
struct BatchSteps {
  // Reads file `file`: 0 when that gave its outcome, or the number of pages
  // of the document it turned out to be, to be read one by one.
  std::function<int(int file)> readFile;
  // Reads page `page` of document `file` on worker `worker` (from 0), which
  // may keep the document open for its next page.
  std::function<void(int worker, int file, int page)> readPage;
  // Every page of document `file` is read: its outcome can be made.
  std::function<void(int file)> documentRead;
  // Optional: true once the batch is to end; no step is started after it.
  std::function<bool()> stopped;
};

// Runs a batch of `files` on `workers` threads, the calling one among them,
// in the order BatchSchedule decides, and returns once every step is done,
// or once the steps under way are done after `steps.stopped` said so.
// `progress` is told the steps done and the steps known after each change,
// from the worker that made it, one call at a time.
void runBatch(int files, int workers, const BatchSteps& steps,
              const std::function<void(int done, int total)>& progress);

}  // namespace pelmaro
