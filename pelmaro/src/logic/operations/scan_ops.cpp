#include "logic/operations/scan_ops.h"

#include <QFile>
#include <QPromise>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "logic/decode/decode_qr.h"
#include "logic/decode/memory_budget.h"
#include "logic/models/classify_qr.h"
#include "platform/native_path.h"

namespace pelmaro {
namespace {

// The working memory that the images of one batch share. An image at the
// pixel limit needs about three quarters of it, so the largest images take
// turns, while four 24-megapixel photos (about 210 MB each) still decode side
// by side.
constexpr qint64 kBatchMemoryBytes = 1024LL * 1024 * 1024;

// The image is read through the file, never copied whole into memory: its
// header is all that is read before the budget allows the decode.
QrDecodeResult decodeFile(const QString& path, MemoryBudget* budget) {
  QFile file;
  if (const auto error = ambrel::openForReading(file, path)) {
    throw std::runtime_error(error->toStdString());
  }
  const QrDecodeResult result = decodeQrDevice(file, budget);
  // A read that failed part way looks to the image decoder like a damaged
  // file; the system's own message says more.
  if (file.error() != QFileDevice::NoError) {
    throw std::runtime_error(file.errorString().toStdString());
  }
  return result;
}

ScanOutcome scanChecked(const QString& path, MemoryBudget* budget) {
  if (!ambrel::isExistingFile(path)) return ScanOutcome::failure(path, ScanOutcome::kMissing);
  const QrDecodeResult result = decodeFile(path, budget);
  if (!result.decodable()) return ScanOutcome::failure(path, ScanOutcome::kUnsupported);
  if (result.found()) {
    const QString& text = *result.text();
    QList<FoundCode> codes;
    codes.reserve(result.codes().size());
    for (const ReadCode& code : result.codes()) {
      codes.append(FoundCode(code.text, classifyQr(code.text), code.corners));
    }
    return ScanOutcome::success(path, text, classifyQr(text), std::move(codes));
  }
  return ScanOutcome::failure(path, ScanOutcome::kNoQr);
}

ScanOutcome scanGuarded(const QString& path, MemoryBudget* budget) {
  try {
    return scanChecked(path, budget);
  } catch (const std::bad_alloc&) {
    return ScanOutcome::failure(path, QStringLiteral("Not enough memory to decode the image"));
  } catch (const std::exception& e) {
    return ScanOutcome::failure(path, QString::fromUtf8(e.what()));
  } catch (...) {
    return ScanOutcome::failure(path, QStringLiteral("Unknown error"));
  }
}

// Scans the paths on up to one thread per core, each worker taking the next
// unscanned index, so that at most that many images are held in memory at
// once however long the batch, and no more of them together than the batch's
// memory budget allows. The calling thread is one of the workers.
QList<ScanOutcome> scanInParallel(const QStringList& paths,
                                  const std::function<void(int)>& reportDone) {
  const int count = static_cast<int>(paths.size());
  std::vector<std::optional<ScanOutcome>> finished(static_cast<std::size_t>(count));
  std::atomic<int> next{0};
  std::mutex progress;
  int done = 0;
  MemoryBudget budget(kBatchMemoryBytes);
  const auto work = [&] {
    for (int i = next++; i < count; i = next++) {
      finished[static_cast<std::size_t>(i)] = scanGuarded(paths[i], &budget);
      const std::lock_guard lock(progress);
      reportDone(++done);
    }
  };

  const int workers = std::clamp(QThread::idealThreadCount(), 1, std::max(count, 1));
  {
    QThreadPool helpers;
    helpers.setMaxThreadCount(workers - 1 > 0 ? workers - 1 : 1);
    for (int w = 1; w < workers; ++w) helpers.start(work);
    work();
    helpers.waitForDone();
  }

  QList<ScanOutcome> outcomes;
  outcomes.reserve(count);
  for (auto& outcome : finished) outcomes.append(std::move(*outcome));
  return outcomes;
}

}  // namespace

ScanOutcome ScanOps::scanOne(const QString& path) { return scanGuarded(path, nullptr); }

QFuture<QList<ScanOutcome>> ScanOps::scan(QStringList paths) {
  return QtConcurrent::run([paths = std::move(paths)](QPromise<QList<ScanOutcome>>& promise) {
    promise.setProgressRange(0, static_cast<int>(paths.size()));
    promise.setProgressValue(0);
    promise.addResult(scanInParallel(paths, [&](int done) { promise.setProgressValue(done); }));
  });
}

}  // namespace pelmaro
