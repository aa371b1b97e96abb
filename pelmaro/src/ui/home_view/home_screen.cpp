#include "ui/home_view/home_screen.h"

#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMimeData>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <functional>

#include <QGuiApplication>
#include <QQmlEngine>
#include "platform/native_path.h"

#include "app/ambrel_context.h"
#include "app/app_providers.h"
#include "app/native_services.h"
#include "app/settings_directory.h"
#include "di/qrs_controller.h"
#include "l10n/app_strings_provider.h"
#include "l10n/detail_texts_provider.h"
#include "logic/operations/image_folders.h"
#include "logic/operations/pasted_images.h"
#include "logic/operations/results_export.h"
#include "state/provider_container.h"
#include "ui/home_view/file_list_model.h"
#include "ui/home_view/pdf_page_images.h"

namespace pelmaro {

HomeScreen::HomeScreen(QrsController& controller, const ambrel::TextSet<const AppStrings*>& texts,
                       const ambrel::TextSet<const DetailTexts*>& detailTexts,
                       ambrel::FileOpenDialogService* dialog,
                       ambrel::FileSaveDialogService* saveDialog,
                       ambrel::FolderDialogService* folderDialog,
                       ambrel::ScreenCaptureService* capture, QObject* parent)
    : QObject(parent),
      controller_(controller),
      texts_(texts),
      dialog_(dialog),
      saveDialog_(saveDialog),
      folderDialog_(folderDialog),
      capture_(capture),
      files_(new FileListModel(controller, texts, this)),
      details_(new DetailsPane(controller, detailTexts, texts, this)),
      busy_(controller.busy()) {
  connect(&texts, &ambrel::TextSetSignals::changed, this, &HomeScreen::textsChanged);
  connect(files_, &FileListModel::countChanged, this, &HomeScreen::fileCountChanged);
  hasResults_ = hasResults();
  knownFiles_ = controller.state().files();
  connect(&controller, &QrsController::stateChanged, this, [this] {
    const QStringList& files = controller_.state().files();
    if (files != knownFiles_) {
      if (!pastedFolder_.isEmpty()) {
        const QSet<QString> kept(files.begin(), files.end());
        for (const QString& path : std::as_const(knownFiles_)) {
          if (!kept.contains(path)) deletePasted(path, pastedFolder_);
        }
      }
      knownFiles_ = files;
    }
    if (hasResults_ != hasResults()) {
      hasResults_ = hasResults();
      Q_EMIT hasResultsChanged();
    }
    if (busy_ == controller_.busy()) return;
    busy_ = controller_.busy();
    progress_ = -1;
    Q_EMIT progressChanged();
    Q_EMIT busyChanged();
  });
  connect(&controller, &QrsController::progressChanged, this, [this](int done, int total) {
    progress_ = total > 0 ? double(done) / total : -1;
    Q_EMIT progressChanged();
  });
  connect(&controller, &QrsController::scanFailed, this, &HomeScreen::scanFailed);
  connect(&controller, &QrsController::filesNotSaved, this, &HomeScreen::filesNotSaved);
  if (capture_) {
    connect(capture_, &ambrel::ScreenCaptureService::availableChanged, this,
            &HomeScreen::captureAvailableChanged);
  }
}

// The worker reads nothing of this object, but the engine's end should not
// leave a thread walking a large tree behind it.
HomeScreen::~HomeScreen() {
  if (!listing_) return;
  stopRequested_->store(true);
  listed_.waitForFinished();
}

HomeScreen* HomeScreen::create(QQmlEngine* engine, QJSEngine*) {
  auto* context = ambrel::AmbrelContext::of(*engine);
  if (!context) qFatal("the home screen needs the app's context; start it through the bootstrap");
  // The details pane shows a document's page through it.
  if (!engine->imageProvider(PdfPageImages::kId)) {
    engine->addImageProvider(PdfPageImages::kId, new PdfPageImages);
  }
  auto& container = context->container();
  auto* screen = new HomeScreen(container.read(qrsProvider), container.read(appStringsProvider),
                                container.read(detailTextsProvider),
                                ambrel::nativeService<ambrel::FileOpenDialogService>(*engine),
                                ambrel::nativeService<ambrel::FileSaveDialogService>(*engine),
                                ambrel::nativeService<ambrel::FolderDialogService>(*engine),
                                ambrel::nativeService<ambrel::ScreenCaptureService>(*engine));
  screen->setPastedFolder(
      pastedFolder(ambrel::settingsDirectory(container.read(ambrel::appSpecProvider))));
  return screen;
}

void HomeScreen::setPastedFolder(const QString& folder) {
  pastedFolder_ = folder;
  // Copies the list lost while the program was not running (a run that
  // ended before the list was stored, a list edited by hand).
  deleteUnlisted(folder, controller_.state().files());
}

// The sets are constant and shared; QML only reads them, but its property
// system deals in non-const objects.
AppStrings* HomeScreen::texts() const { return const_cast<AppStrings*>(texts_.value()); }
bool HomeScreen::busy() const { return busy_; }
int HomeScreen::fileCount() const { return controller_.fileCount(); }
bool HomeScreen::captureAvailable() const { return capture_ && capture_->available(); }

void HomeScreen::addFilesFromDialog() {
  if (!dialog_) {
    qWarning("The file-open dialog is not available");
    return;
  }
  // The groups' labels are the same English words in every language.
  const QList<ambrel::FileTypeGroup> groups{
      {QStringLiteral("Images"), {"png", "jpg", "jpeg", "bmp", "gif"}},
      {QStringLiteral("PDF documents"), {"pdf"}}};
  dialog_->openFiles(groups, true)
      .then(this,
            [this](const QStringList& picked) {
              if (!picked.isEmpty()) controller_.addFiles(picked);
            })
      .onFailed(
          this,
          [](const std::exception& e) { qWarning("The file-open dialog failed: %s", e.what()); })
      .onFailed(this, [] { qWarning("The file-open dialog failed"); });
}

void HomeScreen::addFolderFromDialog() {
  if (!folderDialog_) {
    qWarning("The folder dialog is not available");
    return;
  }
  folderDialog_->chooseFolder()
      .then(this,
            [this](const QStringList& picked) {
              if (!picked.isEmpty()) addListed(picked);
            })
      .onFailed(this,
                [](const std::exception& e) { qWarning("The folder dialog failed: %s", e.what()); })
      .onFailed(this, [] { qWarning("The folder dialog failed"); });
}

void HomeScreen::addDropped(const QList<QUrl>& urls) {
  if (controller_.busy()) return;
  QStringList paths;
  bool anyFolder = false;
  for (const QUrl& url : urls) {
    const QString path = ambrel::pathFromLocalUrl(url);
    if (path.isEmpty()) continue;
    if (ambrel::isExistingFile(path)) {
      paths.append(path);
    } else if (QFileInfo(path).isDir()) {
      paths.append(path);
      anyFolder = true;
    }
  }
  if (paths.isEmpty()) return;
  if (anyFolder) {
    addListed(paths);
  } else {
    controller_.addFiles(paths);
  }
}

void HomeScreen::addListed(const QStringList& paths) {
  if (listing_) return;
  listing_ = true;
  stopRequested_ = std::make_shared<std::atomic_bool>(false);
  Q_EMIT listingChanged();
  listed_ = QtConcurrent::run([paths, stop = stopRequested_]() {
    const auto stopped = [&stop] { return stop->load(); };
    QStringList found;
    for (const QString& path : paths) {
      if (stopped()) break;
      if (QFileInfo(path).isDir()) {
        found += imageFilesIn(path, stopped);
      } else {
        found.append(path);
      }
    }
    return found;
  });
  listed_
      .then(this,
            [this](const QStringList& found) {
              listing_ = false;
              // No scan can have started meanwhile (scan() refuses while a
              // listing runs), so the list can take the files.
              if (!found.isEmpty()) controller_.addFiles(found);
              Q_EMIT listingChanged();
            })
      .onFailed(this, [this] {
        // The listing itself failed (out of memory on a huge tree): the
        // controls come back and the list stays as it was.
        listing_ = false;
        Q_EMIT listingChanged();
      });
}

void HomeScreen::stopListing() {
  if (listing_) stopRequested_->store(true);
}

namespace {

// The local files the clipboard names: its addresses, or else its text when
// every line is an absolute path or a file:// address. Anything else in the
// text means it is not a list of files.
QList<QUrl> clipboardFiles(const QMimeData& data) {
  QList<QUrl> urls;
  if (data.hasUrls()) {
    for (const QUrl& url : data.urls()) {
      if (url.isLocalFile()) urls.append(url);
    }
    if (!urls.isEmpty()) return urls;
  }
  if (!data.hasText()) return {};
  const QStringList lines = data.text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  for (const QString& raw : lines) {
    const QString line = raw.trimmed();
    if (line.isEmpty()) continue;
    if (line.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
      const QUrl url(line);
      if (!url.isValid() || !url.isLocalFile()) return {};
      urls.append(url);
    } else if (QDir::isAbsolutePath(line)) {
      urls.append(QUrl::fromLocalFile(line));
    } else {
      return {};
    }
  }
  return urls;
}

// Runs on a worker: encoding a screenshot as PNG takes long enough to stall
// the interface. "" when it could not be written.
QString writePasted(const QImage& image, const QString& folder, const QDateTime& when) {
  const QString path = reservePastedPath(folder, when);
  if (path.isEmpty()) return {};
  QSaveFile file(path);
  const bool written = file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && file.commit();
  if (written) return path;
  file.cancelWriting();
  deletePasted(path, folder);
  return {};
}

}  // namespace

void HomeScreen::paste() {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
  if (!data) return;
  const QList<QUrl> urls = clipboardFiles(*data);
  if (!urls.isEmpty()) {
    addDropped(urls);
    return;
  }
  if (!data->hasImage()) return;
  const QImage image = qvariant_cast<QImage>(data->imageData());
  if (image.isNull()) return;
  keepImage(image, &HomeScreen::pasteFailed);
}

void HomeScreen::capture() {
  // One capture at a time: a desktop's own screenshot tool may take its time.
  if (!captureAvailable() || capturing_) return;
  capturing_ = true;
  capture_->captureRegion()
      .then(this,
            [this](const QImage& region) {
              capturing_ = false;
              if (!region.isNull()) keepImage(region, &HomeScreen::captureNotSaved);
            })
      .onFailed(this, [this] {
        capturing_ = false;
        Q_EMIT captureFailed();
      });
}

void HomeScreen::keepImage(const QImage& image, void (HomeScreen::*failed)()) {
  if (pastedFolder_.isEmpty()) {
    Q_EMIT std::invoke(failed, this);
    return;
  }
  QtConcurrent::run(writePasted, image, pastedFolder_, QDateTime::currentDateTime())
      .then(this,
            [this, failed](const QString& path) {
              if (path.isEmpty()) {
                Q_EMIT std::invoke(failed, this);
                return;
              }
              // A running batch or listing would take the new file in its
              // middle; it is listed and waits for the next scan.
              const bool scanNow = !controller_.busy() && !listing_;
              controller_.addFiles({path});
              if (scanNow) scan();
            })
      .onFailed(this, [this, failed] { Q_EMIT std::invoke(failed, this); });
}

void HomeScreen::removeFile(const QString& path) { controller_.removeFile(path); }
void HomeScreen::clearFiles() { controller_.clearFiles(); }
void HomeScreen::scan() {
  // The listing's files would land in the middle of the batch.
  if (listing_) return;
  controller_.scanAll();
}

bool HomeScreen::copy(const QString& text) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard) return false;
  clipboard->setText(text);
  return clipboard->text() == text;
}

namespace {

// The outcomes in the order of the list.
QList<ScanOutcome> listedOutcomes(const QrsState& state) {
  QList<ScanOutcome> outcomes;
  for (const QString& path : state.files()) {
    if (const ScanOutcome* outcome = state.outcomes().find(path)) outcomes.append(*outcome);
  }
  return outcomes;
}

}  // namespace

bool HomeScreen::hasResults() const {
  const QrsState& state = controller_.state();
  return std::any_of(state.files().begin(), state.files().end(), [&state](const QString& path) {
    return state.outcomes().find(path) != nullptr;
  });
}

bool HomeScreen::copyAll() {
  const QString lines = resultsLines(listedOutcomes(controller_.state()));
  return !lines.isEmpty() && copy(lines);
}

void HomeScreen::saveResults() {
  if (!saveDialog_) {
    qWarning("The save dialog is not available");
    return;
  }
  const AppStrings& texts = *texts_.value();
  const QList<ambrel::FileTypeGroup> groups{{texts.csvFiles(), {QStringLiteral("csv")}},
                                            {texts.jsonFiles(), {QStringLiteral("json")}}};
  const QString suggested =
      QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
          .filePath(QStringLiteral("qr-results.csv"));
  // The results as they are when the user asks, not when the dialog closes.
  const QList<ScanOutcome> outcomes = listedOutcomes(controller_.state());
  saveDialog_->saveFile(groups, suggested)
      .then(this,
            [this, outcomes](const QStringList& picked) {
              if (picked.isEmpty()) return;
              const QString path = picked.first();
              QtConcurrent::run([path, outcomes]() -> QString {
                try {
                  const bool json = path.endsWith(QLatin1String(".json"), Qt::CaseInsensitive);
                  QSaveFile file(path);
                  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
                  file.write(json ? resultsJson(outcomes) : resultsCsv(outcomes));
                  if (!file.commit()) return file.errorString();
                  return QString();
                } catch (const std::exception& error) {
                  return QString::fromLocal8Bit(error.what());
                }
              }).then(this, [this, path](const QString& failure) {
                if (failure.isEmpty()) {
                  Q_EMIT resultsSaved(path);
                } else {
                  Q_EMIT resultsNotSaved(failure);
                }
              });
            })
      .onFailed(this, [this] { Q_EMIT resultsNotSaved(QStringLiteral("the save dialog failed")); });
}

}  // namespace pelmaro
