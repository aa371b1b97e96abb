#pragma once

#include <QFuture>
#include <QList>
#include <QStringList>

#include "logic/models/code_format.h"
#include "logic/models/scan_outcome.h"

namespace pelmaro {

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
  // `formats` are the symbologies read.
  static QFuture<QList<ScanOutcome>> scan(QStringList paths,
                                          CodeFormats formats = CodeFormats::qrOnly());

  // Scans one file. Never throws: every failure becomes the outcome's error.
  static ScanOutcome scanOne(const QString& path, CodeFormats formats = CodeFormats::qrOnly());
};

}  // namespace pelmaro
