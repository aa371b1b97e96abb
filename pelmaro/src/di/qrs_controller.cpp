#include "di/qrs_controller.h"

#include <QPoint>
#include <QTimer>

#include <QDir>
#include <QFutureWatcher>
#include <QPromise>
#include <QSet>
#include <nlohmann/json.hpp>

#include "app/app_providers.h"
#include "logic/operations/scan_ops.h"
#include "platform/native_path.h"
#include "state/provider_container.h"

namespace pelmaro {
namespace {

QString messageOf(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  } catch (...) {
    return QStringLiteral("the scan ended without a result");
  }
}

// Two names the file system takes for one file are listed once. Windows and
// macOS compare names without regard to letter case; Linux compares them
// exactly, so IMG.png and img.png there are two files.
QString identityOf(const QString& path) {
  const QString clean = QDir::cleanPath(path);
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
  return clean.toLower();
#else
  return clean;
#endif
}

// A name that is not Unicode text (bytes that are not UTF-8 on Linux, an
// unpaired surrogate on Windows) would lose those units as a JSON string; it
// is stored as {"native": base64 of the system's own form} instead.
nlohmann::json storedFormOf(const QString& path) {
  if (!ambrel::hasLoneSurrogates(path)) return path.toStdString();
#ifdef _WIN32
  const QByteArray bytes(reinterpret_cast<const char*>(path.utf16()), path.size() * 2);
#else
  const QByteArray bytes = ambrel::nativePath(path);
#endif
  return {{"native", bytes.toBase64().toStdString()}};
}

std::optional<QString> nativeFormOf(const nlohmann::json& item) {
  if (!item.is_object()) return std::nullopt;
  const auto native = item.find("native");
  if (native == item.end() || !native->is_string()) return std::nullopt;
  const QByteArray bytes =
      QByteArray::fromBase64(QByteArray::fromStdString(native->get<std::string>()));
  if (bytes.isEmpty()) return std::nullopt;
#ifdef _WIN32
  return QString(reinterpret_cast<const QChar*>(bytes.constData()), bytes.size() / 2);
#else
  return ambrel::pathFromNative(bytes);
#endif
}

}  // namespace

const ambrel::Provider<QrsController> qrsProvider{
    "qrsProvider", [](ambrel::ProviderContainer& c) { return std::make_shared<QrsController>(c); }};

namespace {
constexpr int kProgressSettleMs = 200;
// Outcomes are gathered and published at most this often: a quick batch
// would otherwise rebuild the list's rows for every file.
constexpr int kDeliveryMs = 33;
}  // namespace

QrsController::QrsController(ambrel::ProviderContainer& container, QObject* parent)
    : QObject(parent),
      container_(container),
      scanner_(&ScanOps::scan),
      deliveries_(new QTimer(this)) {
  deliveries_->setInterval(kDeliveryMs);
  connect(deliveries_, &QTimer::timeout, this, &QrsController::takeDelivered);
  auto& settings = container_.read(ambrel::settingsServiceProvider);
  state_ = QrsState(decodeFiles(settings.getString("qrs.files")), OutcomeMap{}, QrsPhase::idle);
  otherFormats_ = settings.getString("qrs.otherFormats") == QStringLiteral("true");
}

void QrsController::setOtherFormats(bool on) {
  if (on == otherFormats_) return;
  otherFormats_ = on;
  Q_EMIT otherFormatsChanged();
  // The option is in force at once; a store that fails only loses it for
  // the next start, which the log tells.
  auto* watcher = new QFutureWatcher<void>(this);
  connect(watcher, &QFutureWatcherBase::finished, this, [watcher] {
    watcher->deleteLater();
    try {
      watcher->future().waitForFinished();
    } catch (...) {
      qWarning("Storing the barcode option failed: %s",
               qUtf8Printable(messageOf(std::current_exception())));
    }
  });
  watcher->setFuture(
      container_.read(ambrel::settingsServiceProvider)
          .setString("qrs.otherFormats", on ? QStringLiteral("true") : QStringLiteral("false")));
}

QStringList QrsController::decodeFiles(const std::optional<QString>& stored) {
  if (!stored || stored->isEmpty()) return {};
  const auto parsed = nlohmann::json::parse(stored->toStdString(), nullptr, false);
  QStringList files;
  if (!parsed.is_array()) return files;
  for (const auto& item : parsed) {
    if (item.is_string()) {
      files.append(QString::fromStdString(item.get<std::string>()));
    } else if (auto native = nativeFormOf(item)) {
      files.append(*native);
    }
  }
  return files;
}

QString QrsController::encodeFiles(const QStringList& files) {
  auto array = nlohmann::json::array();
  for (const QString& f : files) array.push_back(storedFormOf(f));
  return QString::fromStdString(
      array.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void QrsController::publish(QrsState next) {
  state_ = std::move(next);
  Q_EMIT stateChanged();
}

void QrsController::saveFiles() {
  // The list is already in force and stays so; the user only learns that it
  // will not come back after a restart. A watcher owned by the controller,
  // not a continuation: a write may still finish after the controller is
  // gone, at the end of the run.
  auto* watcher = new QFutureWatcher<void>(this);
  connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
    watcher->deleteLater();
    try {
      watcher->future().waitForFinished();  // finished: only rethrows a failure
      saveFailureReported_ = false;
    } catch (...) {
      const QString message = messageOf(std::current_exception());
      qWarning("Storing the list of files failed: %s", qUtf8Printable(message));
      if (saveFailureReported_) return;
      saveFailureReported_ = true;
      Q_EMIT filesNotSaved(message);
    }
  });
  watcher->setFuture(container_.read(ambrel::settingsServiceProvider)
                         .setString("qrs.files", encodeFiles(state_.files())));
}

void QrsController::addFiles(const QStringList& paths) {
  QStringList files = state_.files();
  QSet<QString> seen;
  seen.reserve(files.size() + paths.size());
  for (const QString& f : files) seen.insert(identityOf(f));
  for (const QString& p : paths) {
    const QString key = identityOf(p);
    if (seen.contains(key)) continue;
    seen.insert(key);
    files.append(p);
  }
  publish(state_.copyWith(std::move(files)));
  saveFiles();
}

void QrsController::removeFile(const QString& path) {
  QStringList files = state_.files();
  files.removeOne(path);
  OutcomeMap outcomes = state_.outcomes();
  outcomes.remove(path);
  QSet<QString> unread = state_.unread();
  unread.remove(path);
  publish(state_.copyWith(std::move(files), std::move(outcomes)).withUnread(std::move(unread)));
  saveFiles();
}

void QrsController::clearFiles() {
  publish(state_.copyWith(QStringList{}, OutcomeMap{}).withUnread({}));
  saveFiles();
}

void QrsController::restoreFiles(const QStringList& files, const OutcomeMap& outcomes) {
  if (busy()) return;
  QStringList restored = files;
  QSet<QString> seen;
  for (const QString& f : files) seen.insert(identityOf(f));
  for (const QString& f : state_.files()) {
    if (!seen.contains(identityOf(f))) restored.append(f);
  }
  OutcomeMap merged = state_.outcomes();
  for (const QString& f : files) {
    const ScanOutcome* kept = outcomes.find(f);
    if (kept != nullptr && merged.find(f) == nullptr) merged.put(*kept);
  }
  publish(state_.copyWith(std::move(restored), std::move(merged)));
  saveFiles();
}

QFuture<void> QrsController::scanAll() { return scan(state_.files(), false); }

namespace {
QStringList withoutOutcome(const QrsState& state) {
  QStringList unread;
  QSet<QString> seen;
  for (const QString& path : state.files()) {
    if (state.outcomes().find(path) != nullptr || seen.contains(path)) continue;
    seen.insert(path);
    unread.append(path);
  }
  return unread;
}
}  // namespace

QFuture<void> QrsController::scanUnread() { return scan(withoutOutcome(state_), true); }

int QrsController::unreadCount() const { return static_cast<int>(withoutOutcome(state_).size()); }

QFuture<void> QrsController::scanFiles(const QStringList& paths) {
  QStringList batch;
  for (const QString& path : paths) {
    if (state_.files().contains(path)) batch.append(path);
  }
  return scan(batch, true);
}

void QrsController::setScanner(Scanner scanner) { scanner_ = std::move(scanner); }

void QrsController::stop() {
  if (!busy() || stopping_ || !feed_) return;
  feed_->stop();
  stopping_ = true;
  Q_EMIT stoppingChanged();
}

void QrsController::endBatch() {
  // What is still waiting is in the batch's own list of outcomes.
  deliveries_->stop();
  feed_.reset();
  if (!stopping_) return;
  stopping_ = false;
  Q_EMIT stoppingChanged();
}

void QrsController::takeDelivered() {
  if (!feed_) return;
  const QList<ScanOutcome> delivered = feed_->take();
  if (delivered.isEmpty()) return;
  OutcomeMap outcomes = state_.outcomes();
  for (const ScanOutcome& o : delivered) outcomes.put(o);
  publish(state_.copyWith(std::nullopt, std::move(outcomes)));
}

QFuture<void> QrsController::scan(const QStringList& batch, bool merge) {
  if (batch.isEmpty() || busy()) return QtFuture::makeReadyFuture();
  const QrsPhase before = state_.phase();
  // A batch that replaces every outcome starts from none, so that its rows
  // fill in as it reads them rather than keep an older outcome until the end.
  const OutcomeMap kept = state_.outcomes();
  publish(merge ? state_.copyWith(std::nullopt, std::nullopt, QrsPhase::busy)
                : state_.copyWith(std::nullopt, OutcomeMap{}, QrsPhase::busy));
  feed_ = std::make_shared<BatchFeed>();
  deliveries_->start();

  auto done = std::make_shared<QPromise<void>>();
  done->start();
  QFuture<void> result = done->future();

  QFuture<QList<ScanOutcome>> scan = scanner_(batch, formats(), feed_);
  auto* watcher = new QFutureWatcher<QList<ScanOutcome>>(this);
  // The total grows while the batch runs: a document counts once per page
  // once it is opened.
  connect(watcher, &QFutureWatcherBase::progressValueChanged, this, [this, watcher](int value) {
    Q_EMIT progressChanged(value, watcher->progressMaximum());
  });
  connect(watcher, &QFutureWatcherBase::progressRangeChanged, this,
          [this, watcher](int, int maximum) {
            Q_EMIT progressChanged(watcher->progressValue(), maximum);
          });
  // Qt passes on at most 25 progress steps a second and drops the rest: the
  // last files of a quick burst would not show until the next one ends,
  // which may be minutes later. The count is looked at again a few times a
  // second and shown when it moved.
  auto* settle = new QTimer(watcher);
  settle->setInterval(kProgressSettleMs);
  connect(settle, &QTimer::timeout, this, [this, watcher, shown = std::make_shared<QPoint>()] {
    const QPoint now(watcher->progressValue(), watcher->progressMaximum());
    if (now == *shown) return;
    *shown = now;
    Q_EMIT progressChanged(now.x(), now.y());
  });
  settle->start();
  watcher->setFuture(scan);

  scan.then(this,
            [this, done, watcher, merge, batch, kept](const QList<ScanOutcome>& outcomes) {
              watcher->deleteLater();
              const bool stopped = stopping_;
              endBatch();
              // From the outcomes as the batch found them, so that its own
              // follow in the list's order rather than in the order they were
              // read; one removed meanwhile stays removed.
              OutcomeMap byPath;
              if (merge) {
                for (const ScanOutcome& o : kept.values()) {
                  if (state_.outcomes().find(o.path()) != nullptr) byPath.put(o);
                }
              }
              for (const ScanOutcome& o : outcomes) byPath.put(o);
              QSet<QString> unread = merge ? state_.unread() : QSet<QString>{};
              for (const QString& path : batch) {
                if (byPath.find(path) != nullptr) {
                  unread.remove(path);
                } else if (stopped) {
                  unread.insert(path);
                }
              }
              publish(state_.copyWith(std::nullopt, std::move(byPath), QrsPhase::ready)
                          .withUnread(std::move(unread)));
              done->finish();
            })
      .onFailed(this, [this, done, watcher, before, kept] {
        const std::exception_ptr error = std::current_exception();
        watcher->deleteLater();
        endBatch();
        const QString message = messageOf(error);
        qWarning("Scanning failed: %s", qUtf8Printable(message));
        publish(state_.copyWith(std::nullopt, kept, before));
        Q_EMIT scanFailed(message);
        done->setException(error);
        done->finish();
      });
  return result;
}

}  // namespace pelmaro
