#pragma once

#include <QFuture>
#include <QList>
#include <QStringList>
#include <atomic>
#include <memory>
#include <mutex>
#include <utility>

#include "logic/models/code_format.h"
#include "logic/models/scan_outcome.h"

namespace pelmaro {

// What a running batch shares with whoever started it: each file's outcome as
// soon as it is made, and a request to stop. The workers only ever touch this
// object, never the one that reads it, so it may outlive either side.
class BatchFeed {
 public:
  // From a worker: the outcome of one file (or document) of the batch.
  void deliver(ScanOutcome outcome) {
    const std::lock_guard held(lock_);
    waiting_.append(std::move(outcome));
  }
  // The outcomes delivered since the last call, in the order they came.
  QList<ScanOutcome> take() {
    const std::lock_guard held(lock_);
    return std::exchange(waiting_, {});
  }
  // No file or page is started after this; those being read may still end.
  void stop() { stop_.store(true); }
  bool stopped() const { return stop_.load(); }

 private:
  std::mutex lock_;
  QList<ScanOutcome> waiting_;
  std::atomic<bool> stop_ = false;
};

// Scans batches of image files and PDF documents away from the interface
// thread.
class ScanOps {
 public:
  ScanOps() = delete;

  // Starts a worker for the batch; the future holds one outcome per path, in
  // the order of the paths. It fails only when the worker as a whole fails.
  // Files, and the pages of documents, are decoded in parallel, at most one
  // per core at a time and no more at once than a memory budget shared by the
  // batch allows. The future's progress counts a step per image and per page;
  // its range starts at the number of paths and grows as documents open.
  // `formats` are the symbologies read. With a `feed`, every outcome is also
  // delivered there when made, and once the feed is stopped the future holds
  // only the outcomes made by then, still in the order of the paths.
  static QFuture<QList<ScanOutcome>> scan(QStringList paths,
                                          CodeFormats formats = CodeFormats::qrOnly(),
                                          std::shared_ptr<BatchFeed> feed = nullptr);

  // Scans one file. Never throws: every failure becomes the outcome's error.
  static ScanOutcome scanOne(const QString& path, CodeFormats formats = CodeFormats::qrOnly());
};

}  // namespace pelmaro
