#include "services/desktop_notifications.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include "services/portal_bus.h"

namespace pelmaro_host {

namespace {

const QString kNotifyService = QStringLiteral("org.freedesktop.Notifications");
const QString kNotifyPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kNotifyInterface = QStringLiteral("org.freedesktop.Notifications");
// A server that does not answer this soon is not one to wait for.
constexpr int kAskMs = 2000;
// How long a notification stays, in milliseconds: long enough to read a
// link and press Open.
constexpr int kShownMs = 8000;

}  // namespace

DesktopNotifications::DesktopNotifications(const QString& busAddress, QObject* parent)
    : NotificationService(parent), busAddress_(busAddress) {
  portal::connection(busAddress_)
      .connect(kNotifyService, kNotifyPath, kNotifyInterface, QStringLiteral("ActionInvoked"), this,
               SLOT(onActionInvoked(uint, QString)));
  askCapabilities();
}

void DesktopNotifications::askCapabilities() {
  QDBusConnection bus = portal::connection(busAddress_);
  if (!bus.isConnected()) return;
  // Asked without waiting: a server may take its time, and the interface
  // must not.
  const QDBusMessage ask = QDBusMessage::createMethodCall(
      kNotifyService, kNotifyPath, kNotifyInterface, QStringLiteral("GetCapabilities"));
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(ask, kAskMs), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
    const QDBusPendingReply<QStringList> reply = *w;
    if (!reply.isError()) capabilities_ = reply.value();
    w->deleteLater();
  });
}

bool DesktopNotifications::notify(const QString& title, const QString& body,
                                  const QList<ambrel::NotificationAction>& actions) {
  QDBusConnection bus = portal::connection(busAddress_);
  if (!bus.isConnected()) return false;
  // A server the bus would start on demand counts as much as a running one.
  // Both are asked of the bus itself, which answers at once.
  QDBusConnectionInterface* names = bus.interface();
  const bool running = names && names->isServiceRegistered(kNotifyService).value();
  if (!running && !(names && names->activatableServiceNames().value().contains(kNotifyService))) {
    return false;
  }
  if (!capabilities_) askCapabilities();
  // Until the server has said otherwise, it is taken to show buttons and to
  // read markup, so that a text is escaped rather than read as markup.
  QStringList buttons;
  if (!capabilities_ || capabilities_->contains(QStringLiteral("actions"))) {
    for (const ambrel::NotificationAction& action : actions) buttons << action.id << action.label;
  }
  const bool markup = !capabilities_ || capabilities_->contains(QStringLiteral("body-markup"));
  QDBusMessage call = QDBusMessage::createMethodCall(kNotifyService, kNotifyPath, kNotifyInterface,
                                                     QStringLiteral("Notify"));
  call << QStringLiteral("Pelmaro") << shown_ << QStringLiteral("com.ambrel.pelmaro") << title
       << (markup ? body.toHtmlEscaped() : body) << buttons
       << QVariantMap{{QStringLiteral("desktop-entry"), QStringLiteral("com.ambrel.pelmaro")}}
       << kShownMs;
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kAskMs), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
    const QDBusPendingReply<uint> reply = *w;
    if (!reply.isError()) shown_ = reply.value();
    w->deleteLater();
  });
  return true;
}

void DesktopNotifications::onActionInvoked(uint id, const QString& action) {
  // Another program's notifications, and our older ones, are not ours to
  // answer.
  if (id != 0 && id == shown_) Q_EMIT actionInvoked(action);
}

}  // namespace pelmaro_host
