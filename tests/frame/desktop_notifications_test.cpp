#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QSignalSpy>
#include <QtTest/QTest>

#include "private_bus.h"
#include "services/desktop_notifications.h"

// Notifications through a notification server of the test's own on a
// private D-Bus.

namespace {

class FakeServer : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

 public:
  explicit FakeServer(const QDBusConnection& bus) : bus_(bus) {}

  QStringList capabilities{QStringLiteral("actions"), QStringLiteral("body")};
  struct Shown {
    uint replaces;
    QString summary;
    QString body;
    QStringList actions;
  };
  QList<Shown> shown;

  void press(uint id, const QString& action) {
    QDBusMessage signal = QDBusMessage::createSignal(
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("ActionInvoked"));
    signal << id << action;
    bus_.send(signal);
  }

 public slots:
  QStringList GetCapabilities() { return capabilities; }
  uint Notify(const QString&, uint replaces, const QString&, const QString& summary,
              const QString& body, const QStringList& actions, const QVariantMap&, int) {
    shown.append({replaces, summary, body, actions});
    return uint(shown.size() + 40);
  }

 private:
  QDBusConnection bus_;
};

TEST(DesktopNotifications, ShownWithButtonsAndTheirAnswersComeBack) {
  PrivateBus bus;
  if (bus.address.isEmpty()) GTEST_SKIP() << "dbus-daemon could not be started";
  pelmaro_host::DesktopNotifications notifications(bus.address);
  // No server on the bus: nothing is shown, and the caller is told.
  EXPECT_FALSE(notifications.notify(QStringLiteral("Copied"), QStringLiteral("x"), {}));

  QDBusConnection serverBus = QDBusConnection::connectToBus(bus.address, QStringLiteral("server"));
  FakeServer server(serverBus);
  ASSERT_TRUE(serverBus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &server,
                                       QDBusConnection::ExportAllSlots));
  ASSERT_TRUE(serverBus.registerService(QStringLiteral("org.freedesktop.Notifications")));
  pelmaro_host::DesktopNotifications later(bus.address);
  ASSERT_TRUE(QTest::qWaitFor([&] { return later.capabilitiesKnown(); }, 5000));
  QSignalSpy invoked(&later, &ambrel::NotificationService::actionInvoked);

  // A decoded text is shown as it is, never read as markup.
  const QString text = QStringLiteral("<b>a & b</b>");
  ASSERT_TRUE(later.notify(QStringLiteral("Copied"), text,
                           {{QStringLiteral("open"), QStringLiteral("Open")},
                            {QStringLiteral("show"), QStringLiteral("Show")}}));
  ASSERT_TRUE(QTest::qWaitFor([&] { return server.shown.size() == 1; }, 5000));
  EXPECT_EQ(server.shown[0].summary, "Copied");
  EXPECT_EQ(server.shown[0].body, text);
  EXPECT_EQ(server.shown[0].actions, QStringList({"open", "Open", "show", "Show"}));
  EXPECT_EQ(server.shown[0].replaces, 0u);

  // Only the button of our own last notification counts.
  server.press(7, QStringLiteral("open"));
  server.press(41, QStringLiteral("show"));
  ASSERT_TRUE(invoked.wait(5000));
  QTest::qWait(100);
  ASSERT_EQ(invoked.size(), 1);
  EXPECT_EQ(invoked.at(0).at(0).toString(), "show");

  // The next one replaces it; a server that reads markup gets the text
  // escaped.
  server.capabilities.append(QStringLiteral("body-markup"));
  pelmaro_host::DesktopNotifications markup(bus.address);
  ASSERT_TRUE(QTest::qWaitFor([&] { return markup.capabilitiesKnown(); }, 5000));
  ASSERT_TRUE(markup.notify(QStringLiteral("Copied"), text, {}));
  ASSERT_TRUE(QTest::qWaitFor([&] { return server.shown.size() == 2; }, 5000));
  EXPECT_EQ(server.shown[1].body, "&lt;b&gt;a &amp; b&lt;/b&gt;");
  EXPECT_TRUE(server.shown[1].actions.isEmpty());
  ASSERT_TRUE(later.notify(QStringLiteral("Again"), {}, {}));
  ASSERT_TRUE(QTest::qWaitFor([&] { return server.shown.size() == 3; }, 5000));
  EXPECT_EQ(server.shown[2].replaces, 41u);
}

}  // namespace

#include "desktop_notifications_test.moc"
