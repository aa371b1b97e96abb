#pragma once

#include <QFuture>
#include <QList>
#include <QStringList>

#include "logic/models/scan_outcome.h"

namespace pelmaro {

// Scans batches of image files away from the interface thread.
class ScanOps {
 public:
  ScanOps() = delete;

  // Starts a worker for the batch; the future holds one outcome per path, in
  // the order of the paths. It fails only when the worker as a whole fails.
  // Files are decoded in parallel, at most one per core at a time and no more
  // at once than a memory budget shared by the batch allows; the future's
  // progress runs from 0 to the number of paths as files finish.
  static QFuture<QList<ScanOutcome>> scan(QStringList paths);

  // Scans one file. Never throws: every failure becomes the outcome's error.
  static ScanOutcome scanOne(const QString& path);
};

}  // namespace pelmaro
