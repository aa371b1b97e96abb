#include "services/portal_shortcut.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QKeySequence>
#include <algorithm>

#include "services/portal_bus.h"

namespace {

// One shortcut as the portal takes it: an identifier and its properties.
struct PortalShortcutEntry {
  QString id;
  QVariantMap properties;
};

QDBusArgument& operator<<(QDBusArgument& out, const PortalShortcutEntry& entry) {
  out.beginStructure();
  out << entry.id << entry.properties;
  out.endStructure();
  return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, PortalShortcutEntry& entry) {
  in.beginStructure();
  in >> entry.id >> entry.properties;
  in.endStructure();
  return in;
}

}  // namespace

Q_DECLARE_METATYPE(PortalShortcutEntry)

namespace pelmaro_host {

namespace {

const QString kShortcutsInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString kCaptureId = QStringLiteral("capture");

}  // namespace

PortalShortcut::PortalShortcut(const QString& busAddress, QObject* parent)
    : QObject(parent), busAddress_(busAddress) {
  qDBusRegisterMetaType<PortalShortcutEntry>();
  qDBusRegisterMetaType<QList<PortalShortcutEntry>>();
  QDBusConnection bus = portal::connection(busAddress_);
  if (!bus.isConnected()) return;
  bus.connect(portal::kService, portal::kPath, kShortcutsInterface, QStringLiteral("Activated"),
              this, SLOT(onActivated(QDBusMessage)));
  // Asked without waiting, as for the screenshot portal: reading the version
  // fails where the desktop has no such portal.
  QDBusMessage get = QDBusMessage::createMethodCall(
      portal::kService, portal::kPath, QStringLiteral("org.freedesktop.DBus.Properties"),
      QStringLiteral("Get"));
  get << kShortcutsInterface << QStringLiteral("version");
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(get), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
    w->deleteLater();
    if (w->isError()) return;
    available_ = true;
    Q_EMIT availableChanged();
    if (!wanted_.isEmpty()) bind(wanted_);
  });
}

QString PortalShortcut::triggerOf(const QString& keys) {
  const QKeySequence sequence = QKeySequence::fromString(keys, QKeySequence::PortableText);
  if (sequence.isEmpty()) return {};
  const QKeyCombination combination = sequence[0];
  QStringList parts;
  const Qt::KeyboardModifiers mods = combination.keyboardModifiers();
  if (mods & Qt::ControlModifier) parts << QStringLiteral("CTRL");
  if (mods & Qt::AltModifier) parts << QStringLiteral("ALT");
  if (mods & Qt::ShiftModifier) parts << QStringLiteral("SHIFT");
  if (mods & Qt::MetaModifier) parts << QStringLiteral("LOGO");
  // The key by its XKB name: letters in lower case, F1, 7, space.
  QString key = QKeySequence(combination.key()).toString(QKeySequence::PortableText);
  if (key.size() == 1) key = key.toLower();
  if (combination.key() == Qt::Key_Space) key = QStringLiteral("space");
  parts << key;
  return parts.join(u'+');
}

void PortalShortcut::bind(const QString& keys) {
  wanted_ = keys;
  if (!available_ || keys.isEmpty()) return;
  if (!session_.isEmpty()) {
    bindNow();
    return;
  }
  if (creating_) return;
  creating_ = true;
  request(QStringLiteral("CreateSession"),
          {QVariantMap{{QStringLiteral("session_handle_token"), QStringLiteral("pelmaro")}}},
          SLOT(sessionCreated(uint, QVariantMap)));
}

void PortalShortcut::request(const QString& method, const QVariantList& arguments,
                             const char* slot) {
  QDBusConnection bus = portal::connection(busAddress_);
  const QString token = QStringLiteral("pelmaro_shortcut%1").arg(++requests_);
  // Listening before asking, so that an answer that comes at once is heard.
  bus.connect(portal::kService, portal::requestPath(bus, token), portal::kRequest,
              QStringLiteral("Response"), this, slot);
  QDBusMessage call =
      QDBusMessage::createMethodCall(portal::kService, portal::kPath, kShortcutsInterface, method);
  QVariantList args = arguments;
  // The options come last; each request names its token there.
  QVariantMap options = args.takeLast().toMap();
  options.insert(QStringLiteral("handle_token"), token);
  args.append(options);
  call.setArguments(args);
  bus.asyncCall(call);
}

void PortalShortcut::sessionCreated(uint response, const QVariantMap& results) {
  creating_ = false;
  // A string by the portal's documentation, an object path from older ones.
  const QVariant handle = results.value(QStringLiteral("session_handle"));
  session_ =
      response != 0 ? QString()
      : handle.canConvert<QDBusObjectPath>() && handle.userType() == qMetaTypeId<QDBusObjectPath>()
          ? handle.value<QDBusObjectPath>().path()
          : handle.toString();
  if (session_.isEmpty()) {
    Q_EMIT bound(false);
    return;
  }
  bindNow();
}

void PortalShortcut::bindNow() {
  const PortalShortcutEntry entry{
      kCaptureId,
      {{QStringLiteral("description"), QStringLiteral("Capture a screen region")},
       {QStringLiteral("preferred_trigger"), triggerOf(wanted_)}}};
  request(QStringLiteral("BindShortcuts"),
          {QVariant::fromValue(QDBusObjectPath(session_)),
           QVariant::fromValue(QList<PortalShortcutEntry>{entry}), QString(), QVariantMap()},
          SLOT(shortcutsBound(uint, QVariantMap)));
}

void PortalShortcut::shortcutsBound(uint response, const QVariantMap& results) {
  // The desktop lists what it bound; a user who declined leaves it empty.
  const QVariant shortcuts = results.value(QStringLiteral("shortcuts"));
  QList<PortalShortcutEntry> entries;
  if (shortcuts.canConvert<QDBusArgument>()) shortcuts.value<QDBusArgument>() >> entries;
  const bool held =
      response == 0 && std::any_of(entries.begin(), entries.end(),
                                   [](const PortalShortcutEntry& e) { return e.id == kCaptureId; });
  Q_EMIT bound(held);
}

void PortalShortcut::onActivated(const QDBusMessage& signal) {
  // (session, shortcut, timestamp, options); only the first two matter.
  const QVariantList arguments = signal.arguments();
  if (arguments.size() < 2) return;
  const QString session = arguments.at(0).value<QDBusObjectPath>().path();
  if (session == session_ && arguments.at(1).toString() == kCaptureId) Q_EMIT activated();
}

}  // namespace pelmaro_host
