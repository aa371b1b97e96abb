/*
 * Turns command lines, messages from later starts and presses of the capture shortcut into the
 * service's signals. Each request goes through deliver(), which keeps it until listen() is called
 * and runs it at once from then on. startRequestOf() and argumentsOf() are counterparts, so a
 * request can travel between two starts as plain arguments. serve() opens the channel for later
 * starts and settles whether the shortcut comes from GlobalShortcut or, in D-Bus builds where that
 * is unavailable, from the portal.
 */
#include "services/outside_requests.h"

#include <QDir>
#ifdef PELMARO_HOST_DBUS
#include "services/portal_shortcut.h"
#endif
#include <QTextStream>
#include <utility>

namespace pelmaro_host {

// Run in /data, the arguments --capture a.pdf -- -b.pdf ask for a capture and the files
// /data/a.pdf and /data/-b.pdf. A lone "-" counts as a file name, and empty arguments are dropped.
StartRequest startRequestOf(const QStringList& arguments, const QString& workingFolder) {
  StartRequest request;
  const QDir base(workingFolder);
  bool options = true;
  for (const QString& argument : arguments) {
    if (options && argument == QLatin1String("--")) {
      options = false;
    } else if (options && argument == QLatin1String("--capture")) {
      request.capture = true;
    } else if (options && argument == QLatin1String("--tray")) {
      request.tray = true;
    } else if (options && argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
      request.unknownOptions.append(argument);
    } else if (!argument.isEmpty()) {
      request.files.append(QDir::cleanPath(base.absoluteFilePath(argument)));
    }
  }
  return request;
}

// Unknown options are not written back. A request for nothing gives an empty list, which take()
// understands as "show the window".
QStringList argumentsOf(const StartRequest& request) {
  QStringList arguments;
  if (request.capture) arguments << QStringLiteral("--capture");
  if (request.tray) arguments << QStringLiteral("--tray");
  if (!request.files.isEmpty()) arguments << QStringLiteral("--") << request.files;
  return arguments;
}

HostOutsideRequests::HostOutsideRequests(const QStringList& arguments, QObject* parent)
    : OutsideRequestService(parent) {
  connect(&instance_, &SingleInstance::received, this, &HostOutsideRequests::take);
  connect(&shortcut_, &GlobalShortcut::activated, this,
          [this] { deliver([this] { Q_EMIT captureRequested(); }); });
  // The first start's own files and capture, but no "show": its window is
  // coming up anyway.
  const StartRequest own = startRequestOf(arguments, QDir::currentPath());
  // The files are copied into the lambda because `own` is gone by the time a held request runs.
  if (!own.files.isEmpty()) deliver([this, files = own.files] { Q_EMIT filesRequested(files); });
  if (own.capture) deliver([this] { Q_EMIT captureRequested(); });
}

bool HostOutsideRequests::captureShortcutAvailable() const {
#ifdef PELMARO_HOST_DBUS
  if (portal_ && portal_->available()) return true;
#endif
  return GlobalShortcut::available();
}

void HostOutsideRequests::serve(const QString& instanceName, const QKeySequence& shortcut) {
#ifdef PELMARO_HOST_DBUS
  // The portal is tried only where keys cannot be taken directly; once portal_ is set,
  // setCaptureShortcut() binds through it.
  if (!GlobalShortcut::available()) {
    portal_ = new PortalShortcut(QString(), this);
    connect(portal_, &PortalShortcut::availableChanged, this,
            &HostOutsideRequests::captureShortcutChanged);
    connect(portal_, &PortalShortcut::bound, this, [this](bool held) {
      shortcutActive_ = held;
      Q_EMIT captureShortcutChanged();
    });
    connect(portal_, &PortalShortcut::activated, this,
            [this] { deliver([this] { Q_EMIT captureRequested(); }); });
  }
#endif
  // Without a name no channel is opened. A failure to listen is reported but does not stop this
  // start, which merely stays out of reach of later ones.
  if (!instanceName.isEmpty() && !instance_.listen(instanceName)) {
    QTextStream(stderr) << "pelmaro: other starts cannot reach this one: "
                        << instance_.errorString() << '\n';
  }
  setCaptureShortcut(shortcut.toString(QKeySequence::PortableText));
}

bool HostOutsideRequests::setCaptureShortcut(const QString& keys) {
  // Kept even if the keys are then refused, so captureShortcut() tells what was asked for and
  // shortcutActive_ whether it is held.
  shortcutKeys_ = QKeySequence::fromString(keys, QKeySequence::PortableText);
  if (shortcutKeys_.isEmpty()) {
    shortcut_.release();
    shortcutActive_ = false;
    return true;
  }
#ifdef PELMARO_HOST_DBUS
  if (portal_) {
    // The desktop asks the user and answers later (bound()); until then the
    // keys count as asked for, not refused.
    portal_->bind(keys);
    return true;
  }
#endif
  // Only the first combination of a sequence is taken: "Ctrl+K, Ctrl+C" would grab Ctrl+K.
  shortcutActive_ = shortcut_.grab(shortcutKeys_[0]);
  return shortcutActive_;
}

QString HostOutsideRequests::captureShortcut() const {
  return shortcutKeys_.toString(QKeySequence::PortableText);
}

void HostOutsideRequests::listen() {
  if (listening_) return;
  listening_ = true;
  // The list is emptied before its requests run, and listening_ is already set, so a request
  // arriving meanwhile is emitted directly and cannot change the list being walked.
  for (const auto& request : std::exchange(held_, {})) request();
}

void HostOutsideRequests::take(const QStringList& arguments) {
  // The sender made its paths absolute where it runs.
  const StartRequest request = startRequestOf(arguments, QDir::rootPath());
  if (!request.files.isEmpty()) {
    deliver([this, files = request.files] { Q_EMIT filesRequested(files); });
  }
  if (request.capture) deliver([this] { Q_EMIT captureRequested(); });
  // A start at login finding the program running already changes nothing.
  if (request.files.isEmpty() && !request.capture && !request.tray) {
    deliver([this] { Q_EMIT showRequested(); });
  }
}

void HostOutsideRequests::deliver(std::function<void()> request) {
  if (listening_) {
    request();
  } else {
    held_.append(std::move(request));
  }
}

}  // namespace pelmaro_host
