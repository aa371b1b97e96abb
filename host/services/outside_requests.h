#pragma once

#include <QKeySequence>
#include <QList>
#include <QStringList>
#include <functional>

#include "app/native_services.h"
#include "services/global_shortcut.h"
#include "services/single_instance.h"

namespace pelmaro_host {

// What a start of the program asks for: files to add, a capture, or (with
// neither) only the window.
struct StartRequest {
  QStringList files;
  bool capture = false;
  // Started with the system: the window stays in the notification area.
  bool tray = false;
  QStringList unknownOptions;
};

// Reads a start's arguments: `--capture`, and every argument that is not an
// option is a file or folder, made absolute against `workingFolder` (a
// second start hands its paths to an instance that runs elsewhere). `--`
// ends the options, so a file may start with a dash.
StartRequest startRequestOf(const QStringList& arguments, const QString& workingFolder);

// The arguments that ask for `request`, its paths as they are.
QStringList argumentsOf(const StartRequest& request);

// The default system-wide capture shortcut.
inline const QKeySequence kDefaultCaptureShortcut(QStringLiteral("Ctrl+Alt+Q"));

// The first start's arguments, those later starts hand over and the capture
// shortcut, held until the app listens.
class HostOutsideRequests : public ambrel::OutsideRequestService {
  Q_OBJECT
 public:
  // `arguments` are this start's own, already absolute.
  explicit HostOutsideRequests(const QStringList& arguments, QObject* parent = nullptr);

  // Becomes the instance later starts reach through `instanceName` (none when
  // empty) and takes the capture shortcut.
  void serve(const QString& instanceName, const QKeySequence& shortcut);

  void listen() override;
  QString captureShortcut() const override;
  bool captureShortcutActive() const override { return shortcutActive_; }
  bool captureShortcutAvailable() const override;
  bool setCaptureShortcut(const QString& keys) override;

 private:
  void take(const QStringList& arguments);
  void deliver(std::function<void()> request);

  SingleInstance instance_;
  GlobalShortcut shortcut_;
  // Where no key can be grabbed (Wayland), the desktop's portal, if any.
  class PortalShortcut* portal_ = nullptr;
  QKeySequence shortcutKeys_;
  bool shortcutActive_ = false;
  bool listening_ = false;
  QList<std::function<void()>> held_;
};

}  // namespace pelmaro_host
