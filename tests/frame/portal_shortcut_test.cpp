#include <gtest/gtest.h>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest/QTest>

#include "private_bus.h"
#include "services/portal_shortcut.h"

// The capture shortcut through a GlobalShortcuts portal of the test's own on
// a private D-Bus, as a Wayland desktop offers it.

namespace {

const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kSession = QStringLiteral("/org/freedesktop/portal/desktop/session/1_1/pelmaro");

// a(sa{sv}): a shortcut's identifier and properties, as the portal has them.
struct Entry {
  QString id;
  QVariantMap properties;
};
QDBusArgument& operator<<(QDBusArgument& out, const Entry& e) {
  out.beginStructure();
  out << e.id << e.properties;
  out.endStructure();
  return out;
}
const QDBusArgument& operator>>(const QDBusArgument& in, Entry& e) {
  in.beginStructure();
  in >> e.id >> e.properties;
  in.endStructure();
  return in;
}

}  // namespace

Q_DECLARE_METATYPE(Entry)

namespace {

// Handles the portal's calls by hand: Qt's slot matching does not take a
// second structure type with the signature the program's own side registered.
class FakeShortcutsPortal : public QDBusVirtualObject {
 public:
  explicit FakeShortcutsPortal(const QDBusConnection& bus) : bus_(bus) {
    qDBusRegisterMetaType<Entry>();
    qDBusRegisterMetaType<QList<Entry>>();
  }

  bool userAgrees = true;
  QString proposedTrigger;

  void press(const QString& id) {
    QDBusMessage signal =
        QDBusMessage::createSignal(kPath, QStringLiteral("org.freedesktop.portal.GlobalShortcuts"),
                                   QStringLiteral("Activated"));
    signal << QVariant::fromValue(QDBusObjectPath(kSession)) << id << qulonglong(1)
           << QVariantMap();
    bus_.send(signal);
  }

  QString introspect(const QString&) const override { return {}; }

  bool handleMessage(const QDBusMessage& call, const QDBusConnection& connection) override {
    const QString member = call.member();
    if (member == QLatin1String("Get")) {
      connection.send(call.createReply(QVariant::fromValue(QDBusVariant(uint(1)))));
    } else if (member == QLatin1String("CreateSession")) {
      answer(call, connection, qdbus_cast<QVariantMap>(call.arguments().at(0)),
             {{QStringLiteral("session_handle"), kSession}});
    } else if (member == QLatin1String("BindShortcuts")) {
      QList<Entry> shortcuts;
      call.arguments().at(1).value<QDBusArgument>() >> shortcuts;
      for (const Entry& e : shortcuts) {
        proposedTrigger = e.properties.value(QStringLiteral("preferred_trigger")).toString();
      }
      // What the desktop bound: the shortcut, or nothing when the user
      // declined.
      const QList<Entry> bound = userAgrees ? shortcuts : QList<Entry>();
      answer(call, connection, qdbus_cast<QVariantMap>(call.arguments().at(3)),
             {{QStringLiteral("shortcuts"), QVariant::fromValue(bound)}});
    } else {
      return false;
    }
    return true;
  }

 private:
  void answer(const QDBusMessage& call, const QDBusConnection& connection,
              const QVariantMap& options, const QVariantMap& results) {
    QString sender = call.service().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    const QString path =
        kPath + QStringLiteral("/request/%1/%2")
                    .arg(sender, options.value(QStringLiteral("handle_token")).toString());
    connection.send(call.createReply(QVariant::fromValue(QDBusObjectPath(path))));
    QTimer::singleShot(0, [bus = bus_, path, results]() mutable {
      QDBusMessage signal = QDBusMessage::createSignal(
          path, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
      signal << uint(0) << results;
      bus.send(signal);
    });
  }

  QDBusConnection bus_;
};

TEST(PortalShortcut, TheKeysAreProposedAndEachPressComesBack) {
  EXPECT_EQ(pelmaro_host::PortalShortcut::triggerOf("Ctrl+Alt+Q"), "CTRL+ALT+q");
  EXPECT_EQ(pelmaro_host::PortalShortcut::triggerOf("Meta+Shift+F5"), "SHIFT+LOGO+F5");

  PrivateBus bus;
  if (bus.address.isEmpty()) GTEST_SKIP() << "dbus-daemon could not be started";
  QDBusConnection portalBus =
      QDBusConnection::connectToBus(bus.address, QStringLiteral("shortcut portal"));
  FakeShortcutsPortal portal(portalBus);
  ASSERT_TRUE(portalBus.registerVirtualObject(kPath, &portal));
  ASSERT_TRUE(portalBus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));

  pelmaro_host::PortalShortcut shortcut(bus.address);
  QSignalSpy bound(&shortcut, &pelmaro_host::PortalShortcut::bound);
  QSignalSpy activated(&shortcut, &pelmaro_host::PortalShortcut::activated);
  // Asked for before the portal has answered: proposed once it has.
  shortcut.bind(QStringLiteral("Ctrl+Alt+Q"));
  ASSERT_TRUE(bound.wait(5000));
  EXPECT_TRUE(shortcut.available());
  EXPECT_TRUE(bound.at(0).at(0).toBool());
  EXPECT_EQ(portal.proposedTrigger, "CTRL+ALT+q");

  portal.press(QStringLiteral("capture"));
  ASSERT_TRUE(activated.wait(5000));
  portal.press(QStringLiteral("somebody else's"));
  QTest::qWait(100);
  EXPECT_EQ(activated.size(), 1);

  // The user declines new keys in the desktop's dialog.
  portal.userAgrees = false;
  shortcut.bind(QStringLiteral("Ctrl+Alt+W"));
  ASSERT_TRUE(bound.wait(5000));
  EXPECT_FALSE(bound.last().at(0).toBool());
  EXPECT_EQ(portal.proposedTrigger, "CTRL+ALT+w");
}

}  // namespace
