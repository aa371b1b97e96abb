#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "app/native_services.h"

namespace pelmaro_host {

// Notifications through the desktop's notification server
// (org.freedesktop.Notifications on the session bus, or on the bus at
// `busAddress` for tests): each replaces the one before, and its buttons
// come back as actionInvoked().
class DesktopNotifications : public ambrel::NotificationService {
  Q_OBJECT
 public:
  explicit DesktopNotifications(const QString& busAddress = {}, QObject* parent = nullptr);

  bool notify(const QString& title, const QString& body,
              const QList<ambrel::NotificationAction>& actions) override;
  // The server has said what it can do (asked at the start and again when it
  // had not answered).
  bool capabilitiesKnown() const { return capabilities_.has_value(); }

 private Q_SLOTS:
  void onActionInvoked(uint id, const QString& action);

 private:
  void askCapabilities();

  QString busAddress_;
  // The server's abilities, asked once: whether it shows buttons, and
  // whether it reads the body as markup (which a decoded text must not be).
  std::optional<QStringList> capabilities_;
  uint shown_ = 0;  // the server's number for the notification shown last
};

}  // namespace pelmaro_host
