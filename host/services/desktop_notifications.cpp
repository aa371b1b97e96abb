#include "services/desktop_notifications.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include "services/portal_bus.h"

namespace pelmaro_host {

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
// A server that does not answer this soon is not one to wait for.
constexpr int kAskMs = 2000;
// How long a notification stays, in milliseconds: long enough to read a
// link and press Open.
constexpr int kShownMs = 8000;

}  // namespace

DesktopNotifications::DesktopNotifications(const QString& busAddress, QObject* parent)
    : NotificationService(parent), busAddress_(busAddress) {
  portal::connection(busAddress_)
      .connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
               SLOT(onActionInvoked(uint, QString)));
}

bool DesktopNotifications::notify(const QString& title, const QString& body,
                                  const QList<ambrel::NotificationAction>& actions) {
  QDBusConnection bus = portal::connection(busAddress_);
  if (!bus.isConnected()) return false;
  if (!capabilities_) {
    // A server the bus would start on demand counts as much as a running one.
    QDBusConnectionInterface* names = bus.interface();
    const bool running = names && names->isServiceRegistered(kService).value();
    const bool startable = names && names->activatableServiceNames().value().contains(kService);
    if (!running && !startable) return false;
    QDBusMessage ask = QDBusMessage::createMethodCall(kService, kPath, kInterface,
                                                      QStringLiteral("GetCapabilities"));
    const QDBusMessage reply = bus.call(ask, QDBus::Block, kAskMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return false;
    capabilities_ = reply.arguments().constFirst().toStringList();
  }
  QStringList buttons;
  if (capabilities_->contains(QStringLiteral("actions"))) {
    for (const ambrel::NotificationAction& action : actions) buttons << action.id << action.label;
  }
  const bool markup = capabilities_->contains(QStringLiteral("body-markup"));
  QDBusMessage call =
      QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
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
