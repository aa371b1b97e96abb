#pragma once

#include <QFuture>
#include <QImage>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "app/window_placement.h"

class QQmlEngine;

namespace ambrel {

// The three native services the host registers with the QML engine before the
// app starts. Each is an interface so that tests can put a fake in its place;
// the host's real implementations sit over QWindow, QScreen and the platform's
// file dialog.

// One entry of a file dialog's type list: a label and extensions without dots.
// A type of the file dialogs' type list: its label and its extensions (lower
// case, without dots); no extensions at all means every file.
struct FileTypeGroup {
  QString label;
  QStringList extensions;
};

class FileOpenDialogService : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  static constexpr const char* kName = "file_selector";

  // Completes with the picked files' full paths in the dialog's order, or with
  // an empty list when the user cancels. Fails (an exception in the future)
  // when the dialog cannot be shown.
  virtual QFuture<QStringList> openFiles(const QList<FileTypeGroup>& groups, bool multiple) = 0;
};

// What the save dialog settled on: the path, and which of the offered type
// groups the user had chosen (-1 when the dialog does not say).
struct SaveChoice {
  QString path;  // empty: the user cancelled
  int group = -1;
};

// The save dialog, registered after the three services above.
class FileSaveDialogService : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  static constexpr const char* kName = "file_saver";

  // Opens in the folder of `suggestedPath` with its name filled in, and
  // completes with what the user chose; an existing file is only chosen after
  // the dialog asked about replacing it. Fails when the dialog cannot be shown.
  virtual QFuture<SaveChoice> saveFile(const QList<FileTypeGroup>& groups,
                                       const QString& suggestedPath) = 0;
};

// The folder dialog, registered after the save dialog.
class FolderDialogService : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  static constexpr const char* kName = "folder_picker";

  // Completes with the chosen folder's full path as the only entry, or with an
  // empty list when the user cancels. Fails when the dialog cannot be shown.
  virtual QFuture<QStringList> chooseFolder() = 0;
};

// Takes a picture of a region of the screen the user chooses, registered after
// the folder dialog.
class ScreenCaptureService : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  static constexpr const char* kName = "screen_capturer";

  // Whether this desktop lets the program see the screen at all; it may turn
  // true a moment after the start, once the desktop has answered.
  virtual bool available() const = 0;
  // Puts the program's window out of the picture, lets the user choose a
  // region and brings the window back. Completes with the region's pixels at
  // the screen's full resolution, or with a null image when the user
  // cancels. Fails when the screen could not be captured.
  virtual QFuture<QImage> captureRegion() = 0;

 Q_SIGNALS:
  void availableChanged();
};

// What reaches the running program from outside its window: another start of
// it with files or `--capture`, and the system-wide capture shortcut.
// Registered after screen capture.
class OutsideRequestService : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  static constexpr const char* kName = "outside_requests";

  // The app is ready for requests: those that came before (the first start's
  // own arguments among them) are sent now, in their order, and later ones as
  // they come.
  virtual void listen() = 0;
  // The keys of the system-wide capture shortcut as the user would write
  // them ("Ctrl+Alt+Q"), and whether the desktop gave them to this program:
  // false when another program holds them or the desktop has no such thing.
  virtual QString captureShortcut() const = 0;
  virtual bool captureShortcutActive() const = 0;
  // Whether this desktop lets a program take keys system-wide at all.
  virtual bool captureShortcutAvailable() const = 0;
  // Takes `keys` ("Ctrl+Alt+Q"; empty: none) in place of the shortcut held
  // before; false when the desktop or another program keeps them from this
  // one.
  virtual bool setCaptureShortcut(const QString& keys) = 0;

 Q_SIGNALS:
  // Local files and folders to add, as full paths.
  void filesRequested(const QStringList& paths);
  // A capture whose outcome is told outside the window.
  void captureRequested();
  // The shortcut, whether it is held, or whether the desktop offers one at
  // all changed (a desktop's portal answers a moment after the start).
  void captureShortcutChanged();
  // Another start without arguments: the window comes to the front.
  void showRequested();
};

// One button of a desktop notification: its identifier comes back in
// NotificationService::actionInvoked.
struct NotificationAction {
  QString id;
  QString label;
};

// Desktop notifications, registered after the outside requests.
class NotificationService : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  static constexpr const char* kName = "notifier";

  // Shows a notification, replacing the one shown before; false when the
  // desktop has no notifications.
  virtual bool notify(const QString& title, const QString& body,
                      const QList<NotificationAction>& actions) = 0;

 Q_SIGNALS:
  // The user pressed one of the last notification's actions.
  void actionInvoked(const QString& id);
};

class ScreenService : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  static constexpr const char* kName = "screen_retriever";

  // The available area, in logical pixels, of the screen under the cursor.
  virtual QRectF availableGeometryAtCursor() const = 0;
  virtual QPointF cursorPosition() const = 0;
};

// The options the app gives the window before it is shown; unset fields are
// left as the window has them.
struct WindowOptions {
  std::optional<QSizeF> size;
  bool center = false;
  std::optional<QSizeF> minimumSize;
  std::optional<QString> title;
  // Where the window was when it last closed; used where it is still on a
  // screen, instead of `size` and `center`.
  std::optional<WindowPlacement> stored;
  // Called as the window closes, with where it is then, to be stored.
  std::function<void(const WindowPlacement&)> onClosing;
};

class WindowManagerService : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  static constexpr const char* kName = "window_manager";

  // Qt's windows are ready as soon as they exist, so these work at once; only
  // a window that is already gone makes them do nothing (false).
  virtual bool ensureInitialized() = 0;
  // Applies the options; `onReady` runs later, once the window has content to
  // draw.
  virtual bool waitUntilReadyToShow(const WindowOptions& options,
                                    std::function<void()> onReady) = 0;
  virtual bool show() = 0;
  virtual bool focus() = 0;
};

// Registers a service with the engine; the engine takes ownership. The order of
// the calls is kept and can be read back with registeredNativeServices().
void registerNativeService(QQmlEngine& engine, QObject* service, const char* name);
QStringList registeredNativeServices(const QQmlEngine& engine);
QObject* nativeServiceObject(const QQmlEngine& engine, const char* name);

template <class T>
T* nativeService(const QQmlEngine& engine) {
  return qobject_cast<T*>(nativeServiceObject(engine, T::kName));
}

}  // namespace ambrel
