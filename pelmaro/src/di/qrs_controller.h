#pragma once

#include <QFuture>
#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "logic/models/code_format.h"
#include "logic/models/qrs_state.h"
#include "state/provider.h"

namespace ambrel {
class ProviderContainer;
}

class QTimer;

namespace pelmaro {

class BatchFeed;

// Owns the scanner's state: the listed files, the outcomes of the last batch
// and the phase. Every change publishes a new QrsState; list changes are
// stored under "qrs.files" without waiting for the write.
class QrsController : public QObject {
  Q_OBJECT

 public:
  explicit QrsController(ambrel::ProviderContainer& container, QObject* parent = nullptr);

  const QrsState& state() const { return state_; }
  bool busy() const { return state_.phase() == QrsPhase::busy; }
  int fileCount() const { return static_cast<int>(state_.files().size()); }
  // Whether batches also read barcodes other than QR codes; stored under
  // "qrs.otherFormats" as "true" or "false", off unless the user turned it on.
  bool otherFormats() const { return otherFormats_; }
  void setOtherFormats(bool on);
  CodeFormats formats() const { return otherFormats_ ? CodeFormats::all() : CodeFormats::qrOnly(); }

  void addFiles(const QStringList& paths);
  void removeFile(const QString& path);
  void clearFiles();
  // Puts back a list as it was before a removal: `files` in their order, then
  // whatever was added since; the outcomes `outcomes` held for them come back
  // too, unless a newer outcome is there. Does nothing while a batch runs.
  void restoreFiles(const QStringList& files, const OutcomeMap& outcomes);
  // Completes when the batch's outcomes are in the state, at once when there
  // is nothing to do; fails when the worker as a whole failed. While it runs,
  // each file's outcome joins the state as it is made, a few times a second
  // at most; the state at the end holds the outcomes in the list's order.
  QFuture<void> scanAll();
  // Scans the listed files that have no outcome yet and keeps the others'.
  QFuture<void> scanUnread();
  // How many listed files have no outcome: what scanUnread() would read.
  int unreadCount() const;
  // Scans only those of `paths` that are listed and keeps every other
  // outcome as it is: a new image is read without reading the list again.
  QFuture<void> scanFiles(const QStringList& paths);

  // Ends the running batch: nothing more is started, what was read is kept,
  // and the files not reached have no outcome. Returns at once; the batch's
  // future completes once the files being read are done.
  void stop();
  // A stop was asked for and the batch has not ended yet.
  bool stopping() const { return stopping_; }

  // How a batch is read: ScanOps::scan unless a test puts another in.
  using Scanner = std::function<QFuture<QList<ScanOutcome>>(QStringList, CodeFormats,
                                                            std::shared_ptr<BatchFeed>)>;
  void setScanner(Scanner scanner);

  // The stored list: a JSON array of strings; anything else gives no files.
  static QStringList decodeFiles(const std::optional<QString>& stored);
  static QString encodeFiles(const QStringList& files);

 Q_SIGNALS:
  void stateChanged();
  void otherFormatsChanged();
  void stoppingChanged();
  // Steps finished so far in the running batch, out of total: one per file,
  // or per page for a document, so the total grows as documents open.
  void progressChanged(int done, int total);
  // The batch could not run at all; the previous outcomes are kept.
  void scanFailed(const QString& message);
  // Storing the list failed; the list in memory stays in force. Given once
  // for a run of failures, again after a store has succeeded.
  void filesNotSaved(const QString& message);

 private:
  void publish(QrsState next);
  // Scans `batch`; its outcomes replace all others, or join them (`merge`).
  QFuture<void> scan(const QStringList& batch, bool merge);
  void saveFiles();
  // Puts the outcomes the running batch delivered since last time into the
  // state, in one publication.
  void takeDelivered();
  void endBatch();

  ambrel::ProviderContainer& container_;
  QrsState state_;
  bool saveFailureReported_ = false;
  bool otherFormats_ = false;
  Scanner scanner_;
  std::shared_ptr<BatchFeed> feed_;  // of the running batch
  QTimer* deliveries_ = nullptr;
  bool stopping_ = false;
};

extern const ambrel::Provider<QrsController> qrsProvider;

}  // namespace pelmaro
