#include "ui/home_view/capture_settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFutureWatcher>
#include <QKeySequence>
#include <QStandardPaths>

#include "app/native_services.h"
#include "platform/start_at_login.h"
#include "services/settings/settings_service.h"

namespace pelmaro {

namespace {

const QString kTrue = QStringLiteral("true");
const QString kFalse = QStringLiteral("false");
constexpr const char* kShortcutKey = "capture.shortcut";
constexpr const char* kCopyKey = "capture.copy";
constexpr const char* kTrayKey = "capture.keepInTray";
constexpr const char* kStartKey = "capture.startWithSystem";

}  // namespace

CaptureSettings::CaptureSettings(ambrel::SettingsService& settings,
                                 ambrel::OutsideRequestService* requests, QString autostartFolder,
                                 QObject* parent)
    : QObject(parent),
      settings_(settings),
      requests_(requests),
      autostartFolder_(std::move(autostartFolder)) {
  if (autostartFolder_.isEmpty()) {
    autostartFolder_ = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                           .filePath(QStringLiteral("autostart"));
  }
  if (requests_) {
    connect(requests_, &ambrel::OutsideRequestService::captureShortcutChanged, this,
            &CaptureSettings::changed);
  }
  copy_ = settings_.getString(kCopyKey) != kFalse;
  keepInTray_ = settings_.getString(kTrayKey) == kTrue;
  startWithSystem_ = settings_.getString(kStartKey) == kTrue;
}

QString CaptureSettings::shortcut() const {
  return requests_ ? requests_->captureShortcut() : QString();
}
bool CaptureSettings::shortcutActive() const {
  return requests_ && requests_->captureShortcutActive();
}
bool CaptureSettings::shortcutAvailable() const {
  return requests_ && requests_->captureShortcutAvailable();
}

void CaptureSettings::applyStoredShortcut() {
  const std::optional<QString> stored = settings_.getString(kShortcutKey);
  if (!requests_ || !stored || *stored == shortcut()) return;
  if (!requests_->setCaptureShortcut(*stored)) Q_EMIT shortcutRefused(*stored);
  Q_EMIT changed();
}

bool CaptureSettings::setShortcut(const QString& keys) {
  if (!requests_) return false;
  const QString before = shortcut();
  if (keys == before && shortcutActive()) return true;
  const bool taken = requests_->setCaptureShortcut(keys);
  if (taken) {
    store(kShortcutKey, keys);
  } else {
    requests_->setCaptureShortcut(before);
    Q_EMIT shortcutRefused(keys);
  }
  Q_EMIT changed();
  return taken;
}

QString CaptureSettings::shortcutOf(int key, int modifiers) {
  const auto mods = Qt::KeyboardModifiers(modifiers) &
                    (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier | Qt::MetaModifier);
  const bool modifierKey = key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Shift ||
                           key == Qt::Key_Meta || key == Qt::Key_AltGr;
  if (modifierKey || key == 0 || key == Qt::Key_unknown) return {};
  if (!(mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) return {};
  // Letters, digits and function keys: what every desktop's grab can take.
  const bool plain = (key >= Qt::Key_A && key <= Qt::Key_Z) ||
                     (key >= Qt::Key_0 && key <= Qt::Key_9) ||
                     (key >= Qt::Key_F1 && key <= Qt::Key_F24) || key == Qt::Key_Space ||
                     key == Qt::Key_Print || key == Qt::Key_Insert || key == Qt::Key_Pause;
  if (!plain) return {};
  return QKeySequence(QKeyCombination(mods, Qt::Key(key))).toString(QKeySequence::PortableText);
}

void CaptureSettings::setCopyAutomatically(bool on) {
  if (on == copy_) return;
  copy_ = on;
  store(kCopyKey, on ? kTrue : kFalse);
  Q_EMIT changed();
}

void CaptureSettings::setKeepInTray(bool on) {
  if (on == keepInTray_) return;
  keepInTray_ = on;
  store(kTrayKey, on ? kTrue : kFalse);
  Q_EMIT changed();
}

void CaptureSettings::setStartWithSystem(bool on) {
  if (on == startWithSystem_) return;
  // The entry first: a setting that says "on" while nothing starts the
  // program would be a lie.
  if (!writeAutostart(on)) {
    Q_EMIT changed();  // the switch goes back
    return;
  }
  startWithSystem_ = on;
  store(kStartKey, on ? kTrue : kFalse);
  Q_EMIT changed();
}

bool CaptureSettings::writeAutostart(bool on) const {
  // Started that way, the program starts in the notification area.
  return ambrel::setStartAtLogin(on, QStringLiteral("com.ambrel.pelmaro"),
                                 QCoreApplication::applicationFilePath(),
                                 {QStringLiteral("--tray")}, autostartFolder_);
}

void CaptureSettings::store(const char* key, const QString& value) {
  auto* watcher = new QFutureWatcher<void>(this);
  connect(watcher, &QFutureWatcherBase::finished, this, [watcher, key] {
    watcher->deleteLater();
    try {
      watcher->future().waitForFinished();
    } catch (...) {
      qWarning("Storing %s failed", key);
    }
  });
  watcher->setFuture(settings_.setString(QString::fromLatin1(key), value));
}

}  // namespace pelmaro
