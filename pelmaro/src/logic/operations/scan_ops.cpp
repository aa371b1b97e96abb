#include "logic/operations/scan_ops.h"

#include <QFile>
#include <QPromise>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <atomic>
#include <climits>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "logic/decode/decode_qr.h"
#include "logic/decode/memory_budget.h"
#include "logic/documents/pdf_pages.h"
#include "logic/models/classify_qr.h"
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

// What a worker is to do next: read a file, or read one page of a document
// that an earlier file turned out to be.
struct DocumentJob;
struct Task {
  enum { File, Page, Done } what = Done;
  int index = 0;  // the file's, or the page's
  std::shared_ptr<DocumentJob> document;
};

// A PDF whose pages the workers share out. Each page's result waits here
// until the last page is read and the file's outcome is made of them all.
struct DocumentJob {
  int file = 0;
  QString path;
  int pages = 0;
  int nextPage = 0;  // guarded by the scheduler's mutex
  std::atomic<int> pagesLeft{0};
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
  job->pagesLeft = job->pages;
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

// Scans the paths on up to one thread per core, each worker taking the next
// unscanned file, or a page of a document still being read, so that at most
// that many images or pages are held in memory at once however long the
// batch, and no more of them together than the batch's memory budget allows.
// Progress counts a file as one step and a document as one per page, known
// once it is opened. The calling thread is one of the workers.
QList<ScanOutcome> scanInParallel(const QStringList& paths, CodeFormats formats,
                                  const std::function<void(int, int)>& reportProgress) {
  const int count = static_cast<int>(paths.size());
  std::vector<std::optional<ScanOutcome>> finished(static_cast<std::size_t>(count));
  MemoryBudget budget(kBatchMemoryBytes);

  std::mutex schedule;
  std::condition_variable opened;
  int nextFile = 0;
  int filesOpening = 0;  // files taken whose pages may still be shared out
  std::deque<std::shared_ptr<DocumentJob>> documents;
  int done = 0;
  int total = count;

  const auto next = [&]() -> Task {
    std::unique_lock lock(schedule);
    for (;;) {
      while (!documents.empty() && documents.front()->nextPage >= documents.front()->pages) {
        documents.pop_front();
      }
      if (!documents.empty()) {
        DocumentJob& job = *documents.front();
        return {Task::Page, job.nextPage++, documents.front()};
      }
      if (nextFile < count) {
        ++filesOpening;
        return {Task::File, nextFile++, nullptr};
      }
      if (filesOpening == 0) return {};
      opened.wait(lock);
    }
  };
  const auto stepDone = [&](int moreSteps) {
    // Called with the schedule locked.
    total += moreSteps;
    reportProgress(++done, total);
  };

  const auto work = [&] {
    WorkerDocument mine;
    for (Task task = next(); task.what != Task::Done; task = next()) {
      if (task.what == Task::File) {
        const QString& path = paths[task.index];
        FileStep step = firstStep(task.index, path, &budget, formats);
        const std::lock_guard lock(schedule);
        --filesOpening;
        if (step.document) {
          documents.push_back(step.document);
          total += step.document->pages - 1;
          reportProgress(done, total);
        } else {
          finished[static_cast<std::size_t>(task.index)] = std::move(step.outcome);
          stepDone(0);
        }
        opened.notify_all();
        continue;
      }
      DocumentJob& job = *task.document;
      job.reads[static_cast<std::size_t>(task.index)] =
          readPage(mine.pagesOf(job), task.index, &budget, formats);
      const bool last = --job.pagesLeft == 0;
      std::optional<ScanOutcome> outcome;
      if (last) outcome = documentOutcome(job.path, job.reads);
      const std::lock_guard lock(schedule);
      if (outcome) finished[static_cast<std::size_t>(job.file)] = std::move(outcome);
      stepDone(0);
    }
  };

  // Even a batch of one file gets a worker per core: a document is shared
  // out page by page. Workers without a task wait until no file taken can
  // add pages any more.
  const int helperCount = std::max(QThread::idealThreadCount(), 1) - 1;
  {
    QThreadPool helpers;
    helpers.setMaxThreadCount(std::max(helperCount, 1));
    for (int w = 0; w < helperCount; ++w) helpers.start(work);
    work();
    helpers.waitForDone();
  }

  QList<ScanOutcome> outcomes;
  outcomes.reserve(count);
  for (auto& outcome : finished) outcomes.append(std::move(*outcome));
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

QFuture<QList<ScanOutcome>> ScanOps::scan(QStringList paths, CodeFormats formats) {
  return QtConcurrent::run(
      [paths = std::move(paths), formats](QPromise<QList<ScanOutcome>>& promise) {
        promise.setProgressRange(0, static_cast<int>(paths.size()));
        promise.setProgressValue(0);
        int range = static_cast<int>(paths.size());
        promise.addResult(scanInParallel(paths, formats, [&](int done, int total) {
          if (total != range) promise.setProgressRange(0, range = total);
          promise.setProgressValue(done);
        }));
      });
}

}  // namespace pelmaro
