#include "ui/home_view/home_screen.h"

#include <QClipboard>
#include <QSet>
#include <algorithm>

#include <QGuiApplication>
#include <QQmlEngine>

#include "app/ambrel_context.h"
#include "app/app_providers.h"
#include "app/native_services.h"
#include "app/settings_directory.h"
#include "di/qrs_controller.h"
#include "l10n/app_strings_provider.h"
#include "l10n/detail_texts_provider.h"
#include "logic/operations/pasted_images.h"
#include "state/provider_container.h"
#include "ui/home_view/file_list_model.h"
#include "ui/home_view/pdf_page_images.h"

namespace pelmaro {

HomeScreen::HomeScreen(
    QrsController& controller, const ambrel::TextSet<const AppStrings*>& texts,
    const ambrel::TextSet<const DetailTexts*>& detailTexts, ambrel::FileOpenDialogService* dialog,
    ambrel::FileSaveDialogService* saveDialog, ambrel::FolderDialogService* folderDialog,
    ambrel::ScreenCaptureService* capture, ambrel::OutsideRequestService* requests,
    ambrel::NotificationService* notifications, ambrel::SettingsService* settings, QObject* parent)
    : QObject(parent),
      controller_(controller),
      texts_(texts),
      files_(new FileListModel(controller, texts, this)),
      details_(new DetailsPane(controller, detailTexts, texts, this)),
      intake_(new FileIntake(controller, texts, dialog, folderDialog, capture, this)),
      results_(new ResultsExport(controller, texts, saveDialog, this)),
      undo_(new ListUndo(controller, this)),
      captureSettings_(settings ? new CaptureSettings(*settings, requests, {}, this) : nullptr),
      outside_(new OutsideIntake(
          controller, *intake_, texts, detailTexts, requests, notifications, captureSettings_,
          [this](const QString& text) { return copy(text); }, this)),
      busy_(controller.busy()) {
  connect(&texts, &ambrel::TextSetSignals::changed, this, &HomeScreen::textsChanged);
  const int unread = controller.unreadCount();
  scanCount_ = unread > 0 ? unread : controller.fileCount();
  connect(files_, &FileListModel::countChanged, this, &HomeScreen::fileCountChanged);
  connect(&controller_, &QrsController::otherFormatsChanged, this,
          &HomeScreen::otherFormatsChanged);
  hasResults_ = hasResults();
  knownFiles_ = controller.state().files();
  // A pasted copy goes once it has left the list and its undo has run out.
  connect(undo_, &ListUndo::released, this, [this] { intake_->letGoOf({}, undo_->held()); });
  connect(&controller, &QrsController::stateChanged, this, [this] {
    const QStringList& files = controller_.state().files();
    if (files != knownFiles_) {
      const QSet<QString> listed(files.begin(), files.end());
      QStringList removed;
      for (const QString& path : knownFiles_) {
        if (!listed.contains(path)) removed.append(path);
      }
      knownFiles_ = files;
      if (!removed.isEmpty()) intake_->letGoOf(removed, undo_->held());
    }
    const int unread = controller_.unreadCount();
    if (const int count = unread > 0 ? unread : controller_.fileCount(); count != scanCount_) {
      scanCount_ = count;
      Q_EMIT scanCountChanged();
    }
    if (hasResults_ != hasResults()) {
      hasResults_ = hasResults();
      Q_EMIT hasResultsChanged();
    }
    if (busy_ == controller_.busy()) return;
    busy_ = controller_.busy();
    progress_ = -1;
    progressDone_ = 0;
    progressTotal_ = 0;
    Q_EMIT progressChanged();
    Q_EMIT busyChanged();
  });
  connect(&controller, &QrsController::progressChanged, this, [this](int done, int total) {
    progress_ = total > 0 ? double(done) / total : -1;
    progressDone_ = total > 0 ? done : 0;
    progressTotal_ = std::max(total, 0);
    Q_EMIT progressChanged();
  });
  connect(&controller, &QrsController::stoppingChanged, this, &HomeScreen::stoppingChanged);
  connect(&controller, &QrsController::scanFailed, this, &HomeScreen::scanFailed);
  connect(&controller, &QrsController::filesNotSaved, this, &HomeScreen::filesNotSaved);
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
                                ambrel::nativeService<ambrel::ScreenCaptureService>(*engine),
                                ambrel::nativeService<ambrel::OutsideRequestService>(*engine),
                                ambrel::nativeService<ambrel::NotificationService>(*engine),
                                &container.read(ambrel::settingsServiceProvider));
  // Resolved once, links included, so the copies' paths and the folder
  // compare as the same place however the settings folder is reached.
  screen->intake()->setPastedFolder(pastedFolder(
      resolvedFolder(ambrel::settingsDirectory(container.read(ambrel::appSpecProvider)))));
  return screen;
}

// The sets are constant and shared; QML only reads them, but its property
// system deals in non-const objects.
AppStrings* HomeScreen::texts() const { return const_cast<AppStrings*>(texts_.value()); }
bool HomeScreen::busy() const { return busy_; }
bool HomeScreen::stopping() const { return controller_.stopping(); }
int HomeScreen::fileCount() const { return controller_.fileCount(); }

void HomeScreen::removeFile(const QString& path) {
  if (controller_.busy() || !controller_.state().files().contains(path)) return;
  undo_->remember();
  controller_.removeFile(path);
  Q_EMIT filesRemoved(texts_.value()->fileRemoved());
}

void HomeScreen::clearFiles() {
  if (controller_.busy() || controller_.fileCount() == 0) return;
  undo_->remember();
  controller_.clearFiles();
  Q_EMIT filesRemoved(texts_.value()->listCleared());
}

void HomeScreen::scan() {
  // The listing's files would land in the middle of the batch.
  if (intake_->listing()) return;
  if (controller_.unreadCount() > 0) {
    controller_.scanUnread();
  } else {
    controller_.scanAll();
  }
}

void HomeScreen::scanAllAgain() {
  if (intake_->listing()) return;
  controller_.scanAll();
}

bool HomeScreen::shiftHeld() const {
  return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

void HomeScreen::stopScan() { controller_.stop(); }

bool HomeScreen::copy(const QString& text) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard) return false;
  clipboard->setText(text);
  return clipboard->text() == text;
}

bool HomeScreen::hasResults() const {
  const QrsState& state = controller_.state();
  return std::any_of(state.files().begin(), state.files().end(), [&state](const QString& path) {
    return state.outcomes().find(path) != nullptr;
  });
}

bool HomeScreen::otherFormats() const { return controller_.otherFormats(); }

void HomeScreen::setOtherFormats(bool on) { controller_.setOtherFormats(on); }

}  // namespace pelmaro
