#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

class QDBusMessage;

namespace pelmaro_host {

// The capture shortcut through the desktop's GlobalShortcuts portal, where a
// Wayland desktop offers one: the program proposes keys, the desktop lets the
// user confirm or change them, and each press comes back as activated().
// Works on the session bus, or on the bus at `busAddress` for tests.
class PortalShortcut : public QObject {
  Q_OBJECT
 public:
  explicit PortalShortcut(const QString& busAddress = {}, QObject* parent = nullptr);

  // The desktop has the portal; known a moment after the start.
  bool available() const { return available_; }
  // Proposes `keys` ("Ctrl+Alt+Q"); bound() tells what the desktop did.
  void bind(const QString& keys);

  // Keys as the portal's preferred trigger writes them ("CTRL+ALT+q").
  static QString triggerOf(const QString& keys);

 Q_SIGNALS:
  void availableChanged();
  void bound(bool held);
  void activated();

 private Q_SLOTS:
  void sessionCreated(uint response, const QVariantMap& results);
  void shortcutsBound(uint response, const QVariantMap& results);
  void onActivated(const QDBusMessage& signal);

 private:
  // Calls `method` with a fresh request token and routes its Response to
  // `slot`.
  void request(const QString& method, const QVariantList& arguments, const char* slot);
  void bindNow();

  QString busAddress_;
  bool available_ = false;
  QString session_;
  bool creating_ = false;
  QString wanted_;  // the keys to propose once the session is there
  int requests_ = 0;
};

}  // namespace pelmaro_host
