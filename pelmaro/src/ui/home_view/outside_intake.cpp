#include "ui/home_view/outside_intake.h"

#include <QUrl>
#include <utility>

#include "app/native_services.h"
#include "di/qrs_controller.h"
#include "logic/details/code_details.h"
#include "logic/details/shown_text.h"
#include "ui/home_view/capture_settings.h"
#include "ui/home_view/file_intake.h"

namespace pelmaro {

namespace {

const QString kShow = QStringLiteral("show");
const QString kOpen = QStringLiteral("open");

// A notification shows a few lines; a long text is cut where it would be cut
// anyway, and its line breaks kept.
constexpr int kShownCharacters = 240;

QString shownText(const QString& text) {
  if (text.size() <= kShownCharacters) return text;
  return text.left(kShownCharacters - 1) + QChar(0x2026);
}

}  // namespace

OutsideIntake::OutsideIntake(QrsController& controller, FileIntake& intake,
                             const ambrel::TextSet<const AppStrings*>& texts,
                             const ambrel::TextSet<const DetailTexts*>& detailTexts,
                             ambrel::OutsideRequestService* requests,
                             ambrel::NotificationService* notifications, CaptureSettings* settings,
                             Copy copy, QObject* parent)
    : QObject(parent),
      controller_(controller),
      intake_(intake),
      texts_(texts),
      detailTexts_(detailTexts),
      requests_(requests),
      notifications_(notifications),
      settings_(settings),
      copy_(std::move(copy)) {
  connect(&controller_, &QrsController::stateChanged, this, &OutsideIntake::addWaitingFiles);
  connect(&intake_, &FileIntake::listingChanged, this, [this] {
    if (intake_.listing()) return;
    readingAdded_ = false;
    addWaitingFiles();
  });
  connect(&intake_, &FileIntake::filesAdded, this, [this](int first) {
    if (!readingAdded_) return;
    readingAdded_ = false;
    controller_.scanFiles(controller_.state().files().mid(first));
  });
  const auto failed = [this] {
    if (!std::exchange(capturing_, false)) return;
    tell(texts_.value()->captureFailed(), {}, false);
  };
  connect(&intake_, &FileIntake::captureFailed, this, failed);
  connect(&intake_, &FileIntake::captureNotSaved, this, failed);
  if (notifications_) {
    connect(notifications_, &ambrel::NotificationService::actionInvoked, this,
            [this](const QString& id) {
              if (id == kShow || id == kOpen) Q_EMIT windowWanted(toldPath_, id == kOpen);
            });
  }
}

void OutsideIntake::start() {
  if (started_ || !requests_) return;
  started_ = true;
  connect(requests_, &ambrel::OutsideRequestService::filesRequested, this,
          &OutsideIntake::openFiles);
  connect(requests_, &ambrel::OutsideRequestService::captureRequested, this,
          &OutsideIntake::capture);
  connect(requests_, &ambrel::OutsideRequestService::showRequested, this,
          [this] { Q_EMIT windowWanted({}, false); });
  if (settings_) {
    connect(settings_, &CaptureSettings::shortcutRefused, this, [this](const QString& keys) {
      Q_EMIT problem(texts_.value()->captureShortcutTaken(keys));
    });
    settings_->applyStoredShortcut();
  }
  // Refused at the start, before anyone listened.
  const bool refused = requests_->captureShortcutAvailable() &&
                       !requests_->captureShortcut().isEmpty() &&
                       !requests_->captureShortcutActive();
  if (refused) Q_EMIT problem(texts_.value()->captureShortcutTaken(requests_->captureShortcut()));
  requests_->listen();
}

void OutsideIntake::openFiles(const QStringList& paths) {
  Q_EMIT windowWanted({}, false);
  waitingFiles_ += paths;
  addWaitingFiles();
}

void OutsideIntake::addWaitingFiles() {
  // A batch or a listing would take the files in its middle.
  if (waitingFiles_.isEmpty() || controller_.busy() || intake_.listing()) return;
  QList<QUrl> urls;
  for (const QString& path : std::exchange(waitingFiles_, {})) {
    urls.append(QUrl::fromLocalFile(path));
  }
  // Opened with the program, a file is read at once, as a double click on
  // it would have it.
  readingAdded_ = true;
  intake_.addDropped(urls);
  if (!intake_.listing()) readingAdded_ = false;
}

void OutsideIntake::capture() {
  if (!intake_.captureAvailable()) {
    tell(texts_.value()->captureUnavailable(), {}, false);
    return;
  }
  capturing_ = true;
  intake_.captureThen([this](const QString& path, bool read) {
    capturing_ = false;
    captured(path, read);
  });
}

void OutsideIntake::captured(const QString& path, bool read) {
  toldPath_ = path;
  const ScanOutcome* outcome = read ? controller_.state().outcomes().find(path) : nullptr;
  // Waiting for a running batch, or several codes to choose from: the
  // window shows them.
  if (outcome == nullptr || outcome->codes().size() > 1) {
    Q_EMIT windowWanted(path, false);
    return;
  }
  const AppStrings& texts = *texts_.value();
  if (!outcome->isSuccess()) {
    tell(controller_.otherFormats() ? texts.statusNoCode() : texts.statusNoQr(), {}, false);
    return;
  }
  const QString& text = *outcome->text();
  // Not to be copied: the window shows it, with its own copy button.
  if (settings_ && !settings_->copyAutomatically()) {
    Q_EMIT windowWanted(path, false);
    return;
  }
  if (!copy_ || !copy_(text)) {
    Q_EMIT windowWanted(path, false);
    return;
  }
  const bool secret = holdsSecret(codeDetailsOf(*outcome));
  tell(texts.copied(), secret ? texts.secretNotShown() : shownText(text),
       !secret && outcome->kind() == QrContentKind::url);
}

void OutsideIntake::tell(const QString& title, const QString& body, bool link) {
  QList<ambrel::NotificationAction> actions;
  if (link) actions.append({kOpen, detailTexts_.value()->confirmOpen()});
  actions.append({kShow, texts_.value()->showWindow()});
  if (notifications_ && notifications_->notify(title, body, actions)) return;
  Q_EMIT told(title, body);
}

}  // namespace pelmaro
