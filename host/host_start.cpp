#include "host_start.h"

#include <QGuiApplication>
#include <QSystemTrayIcon>
#include <QTextStream>
#include <QThreadPool>
#include <cstdio>
#include <cstdlib>

#include "app/native_services.h"
#include "engine_window.h"
#include "services/outside_requests.h"
#ifdef PELMARO_HOST_DBUS
#include "services/desktop_notifications.h"
#endif

namespace pelmaro_host {
namespace {

constexpr int kEndGraceMs = 500;

}  // namespace

int runHost(const AppEntry& entry, const QStringList& arguments, const QString& instance) {
  EngineWindow window;
  window.create(QStringLiteral("pelmaro"), QPoint(10, 10), QSize(1280, 720));
  auto* requests = new HostOutsideRequests(arguments);
  if (!instance.isEmpty()) requests->serve(instance, kDefaultCaptureShortcut);
  ambrel::registerNativeService(*window.engine(), requests, ambrel::OutsideRequestService::kName);
#ifdef PELMARO_HOST_DBUS
  ambrel::registerNativeService(*window.engine(), new DesktopNotifications(),
                                ambrel::NotificationService::kName);
#endif
  const ambrel::AmbrelRunResult result = entry(*window.engine(), *window.window(), arguments);
  if (!result.started) {
    QTextStream(stderr) << result.error << '\n';
    return 1;
  }
  // The root is in place and has painted the window's colour, so showing now
  // never shows an empty frame. Started with the system, the program waits
  // in the notification area where there is one.
  const bool inTray =
      startRequestOf(arguments, QString()).tray && QSystemTrayIcon::isSystemTrayAvailable();
  if (!window.window()->isVisible() && !inTray) window.window()->show();
  QGuiApplication::exec();
  // Everything the user changed was written as it changed. Work still on the
  // pool, a batch being read above all, would keep the process alive after
  // its window is gone for as long as that takes: short work such as a file
  // being saved gets a moment to finish, the rest is not waited for. Files are
  // written whole or not at all, so nothing is left half done.
  if (!QThreadPool::globalInstance()->waitForDone(kEndGraceMs)) {
    std::fflush(nullptr);
    std::_Exit(0);
  }
  return 0;
}

}  // namespace pelmaro_host
