#pragma once

#include <QDBusConnection>
#include <QString>

// What every request to the XDG desktop portal shares: where the portal is,
// the bus it is asked on, and the path its answer comes on.
namespace pelmaro_host::portal {

inline const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
inline const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
inline const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");

// The session bus, or the bus at `address` (tests run a private one).
inline QDBusConnection connection(const QString& address) {
  if (address.isEmpty()) return QDBusConnection::sessionBus();
  return QDBusConnection::connectToBus(address, QStringLiteral("pelmaro_portal ") + address);
}

// The portal names a request after its caller and the caller's token, so the
// answer can be listened for before the request is made.
inline QString requestPath(const QDBusConnection& bus, const QString& token) {
  QString sender = bus.baseService().mid(1);
  sender.replace(QLatin1Char('.'), QLatin1Char('_'));
  return kPath + QStringLiteral("/request/%1/%2").arg(sender, token);
}

}  // namespace pelmaro_host::portal
