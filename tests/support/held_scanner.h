#pragma once

// A stand-in for the batch worker, for tests that need a batch to still be
// running while they look at it.

#include <QList>
#include <QPromise>
#include <QStringList>
#include <QtConcurrent/QtConcurrentRun>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "di/qrs_controller.h"
#include "logic/operations/scan_ops.h"

namespace test_support {

// Reads a batch in its order, one file at a time as ScanOps::scanOne does,
// except that `held` is not read until the test lets it go: a file that takes
// as long as the test wants. A stop drops it, as it drops every later file.
struct HeldScanner {
  explicit HeldScanner(QString path) : held(std::move(path)) {}

  pelmaro::QrsController::Scanner scanner() const {
    return [held = held, released = released, batches = batches](
               QStringList paths, pelmaro::CodeFormats formats,
               std::shared_ptr<pelmaro::BatchFeed> feed) {
      batches->append(paths);
      return QtConcurrent::run([=](QPromise<QList<pelmaro::ScanOutcome>>& promise) {
        promise.setProgressRange(0, static_cast<int>(paths.size()));
        QList<pelmaro::ScanOutcome> outcomes;
        for (const QString& path : paths) {
          while (path == held && !released->load() && !feed->stopped()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
          }
          if (feed->stopped()) break;
          outcomes.append(pelmaro::ScanOps::scanOne(path, formats));
          feed->deliver(outcomes.last());
          promise.setProgressValue(static_cast<int>(outcomes.size()));
        }
        promise.addResult(outcomes);
      });
    };
  }

  void release() const { released->store(true); }

  QString held;
  std::shared_ptr<std::atomic<bool>> released = std::make_shared<std::atomic<bool>>(false);
  // The paths of each batch the controller asked for, on the interface thread.
  std::shared_ptr<QList<QStringList>> batches = std::make_shared<QList<QStringList>>();
};

}  // namespace test_support
