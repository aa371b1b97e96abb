#include "services/portal_file_chooser.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QUrl>

#include "platform/native_path.h"

#ifdef PELMARO_HOST_DBUS
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>

#include "services/portal_bus.h"
#endif

#ifdef PELMARO_HOST_DBUS

// The portal's filter: a name and its rules, a(sa(us)) on the wire; rule kind
// 0 is a glob pattern.
struct PortalFilterRule {
  uint kind = 0;
  QString pattern;
};
struct PortalFilter {
  QString name;
  QList<PortalFilterRule> rules;
};
Q_DECLARE_METATYPE(PortalFilterRule)
Q_DECLARE_METATYPE(PortalFilter)

QDBusArgument& operator<<(QDBusArgument& argument, const PortalFilterRule& rule) {
  argument.beginStructure();
  argument << rule.kind << rule.pattern;
  argument.endStructure();
  return argument;
}
const QDBusArgument& operator>>(const QDBusArgument& argument, PortalFilterRule& rule) {
  argument.beginStructure();
  argument >> rule.kind >> rule.pattern;
  argument.endStructure();
  return argument;
}
QDBusArgument& operator<<(QDBusArgument& argument, const PortalFilter& filter) {
  argument.beginStructure();
  argument << filter.name << filter.rules;
  argument.endStructure();
  return argument;
}
const QDBusArgument& operator>>(const QDBusArgument& argument, PortalFilter& filter) {
  argument.beginStructure();
  argument >> filter.name >> filter.rules;
  argument.endStructure();
  return argument;
}

namespace pelmaro_host {

namespace {

using portal::connection;
using portal::kPath;
using portal::kRequest;
using portal::kService;
const QString kChooser = QStringLiteral("org.freedesktop.portal.FileChooser");

QList<PortalFilter> portalFilters(const QList<ambrel::FileTypeGroup>& groups) {
  QList<PortalFilter> filters;
  for (const ambrel::FileTypeGroup& group : groups) {
    PortalFilter filter{group.label, {}};
    if (group.extensions.isEmpty()) filter.rules.append({0, QStringLiteral("*")});
    for (const QString& extension : group.extensions) {
      filter.rules.append({0, QStringLiteral("*.") + extension});
      if (extension.toUpper() != extension) {
        filter.rules.append({0, QStringLiteral("*.") + extension.toUpper()});
      }
    }
    filters.append(filter);
  }
  return filters;
}

// The portal's name for the program's window, so that its dialog stays on
// top of it; X11 only (Wayland would need the window exported first).
QString parentHandle(QWindow* window) {
  if (window == nullptr || QGuiApplication::platformName() != QLatin1String("xcb")) return {};
  return QStringLiteral("x11:%1").arg(window->winId(), 0, 16);
}

// Waits for one request's Response signal.
class PendingRequest : public QObject {
  Q_OBJECT
 public:
  PendingRequest(QDBusConnection bus, QList<ambrel::FileTypeGroup> groups, DialogDone done)
      : bus_(std::move(bus)), groups_(std::move(groups)), done_(std::move(done)) {}

  void listen(const QString& path) {
    if (!path_.isEmpty()) {
      bus_.disconnect(kService, path_, kRequest, QStringLiteral("Response"), this,
                      SLOT(response(uint, QVariantMap)));
    }
    path_ = path;
    bus_.connect(kService, path_, kRequest, QStringLiteral("Response"), this,
                 SLOT(response(uint, QVariantMap)));
  }
  const QString& path() const { return path_; }

  void finish(const DialogAnswer& answer) {
    if (finished_) return;
    finished_ = true;
    bus_.disconnect(kService, path_, kRequest, QStringLiteral("Response"), this,
                    SLOT(response(uint, QVariantMap)));
    done_(answer);
    deleteLater();
  }

 public slots:
  void response(uint code, const QVariantMap& results) {
    // 0: chosen, 1: the user cancelled, 2: the portal could not do it.
    if (code == 1) return finish({DialogAnswer::Status::cancelled, {}, -1, {}});
    if (code != 0) {
      return finish({DialogAnswer::Status::unavailable,
                     {},
                     -1,
                     QStringLiteral("the file chooser portal ended the request (%1)").arg(code)});
    }
    QStringList paths;
    for (const QString& uri : results.value(QStringLiteral("uris")).toStringList()) {
      const QString path = ambrel::pathFromLocalUrl(QUrl(uri));
      if (!path.isEmpty()) paths.append(path);
    }
    int group = -1;
    const QVariant chosen = results.value(QStringLiteral("current_filter"));
    if (chosen.canConvert<QDBusArgument>()) {
      const auto filter = qdbus_cast<PortalFilter>(chosen.value<QDBusArgument>());
      for (int i = 0; i < groups_.size(); ++i) {
        if (groups_.at(i).label == filter.name) group = i;
      }
    }
    finish({paths.isEmpty() ? DialogAnswer::Status::cancelled : DialogAnswer::Status::picked,
            paths,
            group,
            {}});
  }

 private:
  QDBusConnection bus_;
  QList<ambrel::FileTypeGroup> groups_;
  DialogDone done_;
  QString path_;
  bool finished_ = false;
};

}  // namespace

PortalFileChooser::PortalFileChooser(const QString& bus, QObject* parent)
    : QObject(parent), bus_(bus) {
  qDBusRegisterMetaType<PortalFilterRule>();
  qDBusRegisterMetaType<QList<PortalFilterRule>>();
  qDBusRegisterMetaType<PortalFilter>();
  qDBusRegisterMetaType<QList<PortalFilter>>();
}

void PortalFileChooser::ask(const QString& method, QWindow* parent, const QString& title,
                            QVariantMap options, const QList<ambrel::FileTypeGroup>& groups,
                            DialogDone done) {
  QDBusConnection bus = connection(bus_);
  if (!bus.isConnected()) {
    done({DialogAnswer::Status::unavailable, {}, -1, QStringLiteral("no session bus")});
    return;
  }
  const QString token = QStringLiteral("pelmaro_file%1").arg(++requests_);
  options.insert(QStringLiteral("handle_token"), token);
  options.insert(QStringLiteral("modal"), true);
  if (!groups.isEmpty()) {
    const QList<PortalFilter> filters = portalFilters(groups);
    options.insert(QStringLiteral("filters"), QVariant::fromValue(filters));
    if (!options.contains(QStringLiteral("current_filter"))) {
      options.insert(QStringLiteral("current_filter"), QVariant::fromValue(filters.first()));
    }
  }
  // Listening before asking: an answer that comes at once is not missed.
  auto* request = new PendingRequest(bus, groups, std::move(done));
  request->setParent(this);
  request->listen(portal::requestPath(bus, token));
  // A portal that quits while its dialog is open never answers.
  auto* gone =
      new QDBusServiceWatcher(kService, bus, QDBusServiceWatcher::WatchForUnregistration, request);
  connect(gone, &QDBusServiceWatcher::serviceUnregistered, request, [request] {
    request->finish({DialogAnswer::Status::unavailable,
                     {},
                     -1,
                     QStringLiteral("the file chooser portal left before it answered")});
  });

  QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kChooser, method);
  call << parentHandle(parent) << title << options;
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), request);
  connect(watcher, &QDBusPendingCallWatcher::finished, request,
          [request](QDBusPendingCallWatcher* w) {
            w->deleteLater();
            const QDBusPendingReply<QDBusObjectPath> reply = *w;
            // No portal, or one without a file chooser: another dialog can take over.
            if (reply.isError()) {
              request->finish({DialogAnswer::Status::unavailable, {}, -1, reply.error().message()});
              return;
            }
            // Portals older than the naming rule choose their own path.
            if (reply.value().path() != request->path()) request->listen(reply.value().path());
          });
}

namespace {

// The portal's folders are NUL-terminated byte strings in the file system's
// encoding.
QByteArray portalFolder(const QString& folder) {
  QByteArray bytes = QFile::encodeName(folder);
  bytes.append('\0');
  return bytes;
}

}  // namespace

void PortalFileChooser::open(QWindow* parent, const QString& title,
                             const QList<ambrel::FileTypeGroup>& groups, bool multiple,
                             const QString& folder, DialogDone done) {
  QVariantMap options{{QStringLiteral("multiple"), multiple}};
  if (!folder.isEmpty()) options.insert(QStringLiteral("current_folder"), portalFolder(folder));
  ask(QStringLiteral("OpenFile"), parent, title, options, groups, std::move(done));
}

void PortalFileChooser::save(QWindow* parent, const QString& title,
                             const QList<ambrel::FileTypeGroup>& groups,
                             const QString& suggestedPath, DialogDone done) {
  const QFileInfo suggested(suggestedPath);
  QVariantMap options{{QStringLiteral("current_name"), suggested.fileName()}};
  options.insert(QStringLiteral("current_folder"), portalFolder(suggested.absolutePath()));
  const QString suffix = suggested.suffix().toLower();
  const QList<PortalFilter> filters = portalFilters(groups);
  for (int i = 0; i < groups.size(); ++i) {
    if (groups.at(i).extensions.contains(suffix)) {
      options.insert(QStringLiteral("current_filter"), QVariant::fromValue(filters.at(i)));
      break;
    }
  }
  ask(QStringLiteral("SaveFile"), parent, title, options, groups, std::move(done));
}

void PortalFileChooser::chooseFolder(QWindow* parent, const QString& title, const QString& folder,
                                     DialogDone done) {
  QVariantMap options{{QStringLiteral("directory"), true}};
  if (!folder.isEmpty()) options.insert(QStringLiteral("current_folder"), portalFolder(folder));
  ask(QStringLiteral("OpenFile"), parent, title, options, {}, std::move(done));
}

}  // namespace pelmaro_host

#include "portal_file_chooser.moc"

#else

namespace pelmaro_host {

// Without QtDBus there is no way to the portal.
PortalFileChooser::PortalFileChooser(const QString& bus, QObject* parent)
    : QObject(parent), bus_(bus) {}

void PortalFileChooser::open(QWindow*, const QString&, const QList<ambrel::FileTypeGroup>&, bool,
                             const QString&, DialogDone done) {
  done({DialogAnswer::Status::unavailable, {}, -1, QStringLiteral("this build has no D-Bus")});
}
void PortalFileChooser::save(QWindow*, const QString&, const QList<ambrel::FileTypeGroup>&,
                             const QString&, DialogDone done) {
  done({DialogAnswer::Status::unavailable, {}, -1, QStringLiteral("this build has no D-Bus")});
}
void PortalFileChooser::chooseFolder(QWindow*, const QString&, const QString&, DialogDone done) {
  done({DialogAnswer::Status::unavailable, {}, -1, QStringLiteral("this build has no D-Bus")});
}
void PortalFileChooser::ask(const QString&, QWindow*, const QString&, QVariantMap,
                            const QList<ambrel::FileTypeGroup>&, DialogDone) {}

}  // namespace pelmaro_host

#endif
