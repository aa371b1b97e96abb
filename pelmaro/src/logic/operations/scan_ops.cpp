#include "logic/operations/scan_ops.h"

#include <QFile>
#include <QPromise>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <climits>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "logic/decode/decode_qr.h"
#include "logic/decode/memory_budget.h"
#include "logic/documents/pdf_pages.h"
#include "logic/models/classify_qr.h"
#include "logic/operations/batch_run.h"
#include "logic/operations/document_pages.h"
#include "platform/native_path.h"

namespace pelmaro {
namespace {

// The working memory that the images of one batch share. An image at the
// pixel limit needs about three quarters of it, so the largest images take
// turns, while four 24-megapixel photos (about 210 MB each) still decode side
// by side.
constexpr qint64 kBatchMemoryBytes = 1024LL * 1024 * 1024;

// The longest path the system opens: a folder walked through its parents
// finds files deeper than that, which are then named as such, not "missing".
#ifdef _WIN32
constexpr qsizetype kLongestPath = 32767;
#else
constexpr qsizetype kLongestPath = PATH_MAX - 1;
#endif

// A PDF whose pages the workers share out. Each page's result waits here
// until the last page is read and the file's outcome is made of them all.
struct DocumentJob {
  int file = 0;
  QString path;
  int pages = 0;
  std::vector<PageRead> reads;
};

ScanOutcome readOutcome(const QString& path, const QrDecodeResult& result) {
  if (!result.decodable()) return ScanOutcome::failure(path, ScanFailure::unsupported);
  if (result.tookTooLong()) return ScanOutcome::failure(path, ScanFailure::tooLong);
  if (!result.found()) return ScanOutcome::failure(path, ScanFailure::noCode);
  QList<FoundCode> codes;
  codes.reserve(result.codes().size());
  for (const ReadCode& code : result.codes()) codes.append(foundCodeOf(code));
  return ScanOutcome::success(path, *result.text(), classifyQr(*result.text()), std::move(codes));
}

template <class Scan>
auto guarded(const QString& path, Scan&& scan) -> decltype(scan()) {
  try {
    return scan();
  } catch (const std::bad_alloc&) {
    return ScanOutcome::failure(path, ScanFailure::outOfMemory,
                                QStringLiteral("Not enough memory to decode the image"));
  } catch (const ImageTooLarge& e) {
    return ScanOutcome::failure(path, ScanFailure::tooLarge, QString::fromUtf8(e.what()));
  } catch (const std::exception& e) {
    return ScanOutcome::failure(path, ScanFailure::other, QString::fromUtf8(e.what()));
  } catch (...) {
    return ScanOutcome::failure(path, ScanFailure::other, QStringLiteral("Unknown error"));
  }
}

// A file's first step: its outcome, or for a PDF that opens, the document to
// share out by page.
struct FileStep {
  FileStep(ScanOutcome o) : outcome(std::move(o)) {}  // NOLINT: a failure is a step too
  explicit FileStep(std::shared_ptr<DocumentJob> d) : document(std::move(d)) {}

  std::optional<ScanOutcome> outcome;
  std::shared_ptr<DocumentJob> document;
};

// A document that opens becomes a job whose pages the workers share out.
FileStep documentStep(int index, const QString& path, const PdfPages& pdf) {
  if (pdf.state() != PdfPages::State::Open) return documentFailure(path, pdf.state());
  if (pdf.pageCount() == 0) return ScanOutcome::failure(path, ScanFailure::noCode);
  auto job = std::make_shared<DocumentJob>();
  job->file = index;
  job->path = path;
  job->pages = pdf.pageCount();
  job->reads.resize(static_cast<std::size_t>(job->pages));
  return FileStep(std::move(job));
}

// The image is read through the file, never copied whole into memory: its
// header is all that is read before the budget allows the decode.
FileStep firstStep(int index, const QString& path, MemoryBudget* budget, CodeFormats formats) {
  return guarded(path, [&]() -> FileStep {
    if (const qsizetype length = ambrel::nativePath(path).size(); length > kLongestPath) {
      return ScanOutcome::failure(
          path, ScanFailure::pathTooLong,
          QStringLiteral("The path is too long to open (%1 bytes, more than %2)")
              .arg(length)
              .arg(kLongestPath));
    }
    if (!ambrel::isExistingFile(path)) return ScanOutcome::failure(path, ScanFailure::missing);
    QFile file;
    if (const auto error = ambrel::openForReading(file, path)) {
      throw std::runtime_error(error->toStdString());
    }
    std::optional<FileStep> document;
    if (looksLikePdf(file.peek(1024))) {
      const PdfPages pdf(path);
      document = documentStep(index, path, pdf);
      // Something else that merely holds "%PDF-" near its start, such as an
      // image with it in its metadata, is still read as what it is.
      if (pdf.state() != PdfPages::State::Broken) return *std::move(document);
    }
    const QrDecodeResult result = decodeQrDevice(file, budget, formats);
    // A read that failed part way looks to the image decoder like a damaged
    // file; the system's own message says more.
    if (file.error() != QFileDevice::NoError) {
      throw std::runtime_error(file.errorString().toStdString());
    }
    if (document && !result.decodable()) return *std::move(document);
    return readOutcome(path, result);
  });
}

// Opens the document once per worker and keeps it while that worker reads
// more of its pages.
class WorkerDocument {
 public:
  PdfPages& pagesOf(const DocumentJob& job) {
    // Known by the file's place in the batch: a finished job's memory may
    // well hold the next one.
    if (file_ != job.file || !pages_) {
      pages_.reset();
      pages_ = std::make_unique<PdfPages>(job.path);
      file_ = job.file;
    }
    return *pages_;
  }

 private:
  int file_ = -1;
  std::unique_ptr<PdfPages> pages_;
};

// Scans the paths on one worker per core, so that at most that many images
// or pages are held in memory at once however long the batch, and no more of
// them together than the batch's memory budget allows.
QList<ScanOutcome> scanInParallel(const QStringList& paths, CodeFormats formats, BatchFeed* feed,
                                  const std::function<void(int, int)>& reportProgress) {
  const auto count = static_cast<std::size_t>(paths.size());
  std::vector<std::optional<ScanOutcome>> finished(count);
  std::vector<std::shared_ptr<DocumentJob>> documents(count);
  MemoryBudget budget(kBatchMemoryBytes);
  const int workers = std::max(QThread::idealThreadCount(), 1);
  std::vector<WorkerDocument> opened(static_cast<std::size_t>(workers));

  // Each file's slots are written by one worker at a time, and the schedule's
  // lock orders those writes before the next step that reads them.
  const auto at = [](auto& items, int index) -> auto& {
    return items[static_cast<std::size_t>(index)];
  };
  const auto deliver = [feed](const std::optional<ScanOutcome>& outcome) {
    if (feed != nullptr) feed->deliver(*outcome);
  };
  BatchSteps steps;
  steps.readFile = [&](int file) {
    FileStep step = firstStep(file, paths[file], &budget, formats);
    if (!step.document) {
      at(finished, file) = std::move(step.outcome);
      deliver(at(finished, file));
      return 0;
    }
    at(documents, file) = std::move(step.document);
    return at(documents, file)->pages;
  };
  steps.readPage = [&](int worker, int file, int page) {
    DocumentJob& job = *at(documents, file);
    at(job.reads, page) = readPage(at(opened, worker).pagesOf(job), page, &budget, formats);
  };
  steps.documentRead = [&](int file) {
    at(finished, file) = documentOutcome(paths[file], at(documents, file)->reads);
    at(documents, file).reset();
    deliver(at(finished, file));
  };
  if (feed != nullptr) steps.stopped = [feed] { return feed->stopped(); };
  runBatch(static_cast<int>(count), workers, steps, reportProgress);

  // A stopped batch leaves the files it did not reach, and the documents it
  // did not finish, without an outcome.
  QList<ScanOutcome> outcomes;
  outcomes.reserve(paths.size());
  for (auto& outcome : finished) {
    if (outcome) outcomes.append(std::move(*outcome));
  }
  return outcomes;
}

}  // namespace

ScanOutcome ScanOps::scanOne(const QString& path, CodeFormats formats) {
  FileStep step = firstStep(0, path, nullptr, formats);
  if (!step.document) return std::move(*step.outcome);
  PdfPages pdf(path);
  DocumentJob& job = *step.document;
  for (int page = 0; page < job.pages; ++page) {
    job.reads[static_cast<std::size_t>(page)] = readPage(pdf, page, nullptr, formats);
  }
  return documentOutcome(path, job.reads);
}

QFuture<QList<ScanOutcome>> ScanOps::scan(QStringList paths, CodeFormats formats,
                                          std::shared_ptr<BatchFeed> feed) {
  return QtConcurrent::run([paths = std::move(paths), formats,
                            feed = std::move(feed)](QPromise<QList<ScanOutcome>>& promise) {
    promise.setProgressRange(0, static_cast<int>(paths.size()));
    promise.setProgressValue(0);
    int range = static_cast<int>(paths.size());
    promise.addResult(scanInParallel(paths, formats, feed.get(), [&](int done, int total) {
      if (total != range) promise.setProgressRange(0, range = total);
      promise.setProgressValue(done);
    }));
  });
}

}  // namespace pelmaro
