/*
 * Runs the open, save and folder dialogs and hands each result to the app as a QFuture. A service
 * first checks that its route still exists, pairs a future with a callback through settle(), and
 * gives the callback to DialogRoute, which asks the portal or Qt's dialog. The answer travels back
 * through that callback, on the way passing a possible second try with Qt's dialog and, except for
 * saving, the note of the last folder. That folder belongs to the route, so services given the
 * same route share it.
 */
#include "services/file_dialogs.h"

#include <QFileInfo>
#include <QPromise>
#include <memory>
#include <stdexcept>

namespace pelmaro_host {

DialogRoute::DialogRoute(QQuickWindow* window, First first, const QString& portalBus,
                         QObject* parent)
    : QObject(parent),
      window_(window),
      first_(first),
      portal_(new PortalFileChooser(portalBus, this)) {}

DialogRoute::First DialogRoute::platformDefault() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  return First::portal;
#else
  return First::qt;
#endif
}

// The window is held weakly, so a window already destroyed gives an empty title instead of a
// dangling pointer.
QString DialogRoute::title() const { return window_ ? window_->title() : QString(); }

namespace {

// Runs `portal`; where it cannot show a dialog, runs `qt` instead.
template <class Portal, class Qt>
void portalThenQt(DialogRoute::First first, Portal portal, Qt qt, DialogDone done) {
  if (first == DialogRoute::First::qt) {
    qt(std::move(done));
    return;
  }
  // Only an unavailable portal leads to Qt's dialog; a cancelled one is an answer, or the user
  // would have to close two dialogs. The lambda is mutable because it moves `done` away, so the
  // portal may report just once.
  portal([qt, done](const DialogAnswer& answer) mutable {
    if (answer.status == DialogAnswer::Status::unavailable) {
      qt(std::move(done));
    } else {
      done(answer);
    }
  });
}

}  // namespace

// Wraps `done` so that a pick is noted before it is passed on. The route is held weakly because a
// dialog may outlast it; `done` is called even then, so the waiting future still settles.
DialogDone DialogRoute::remembering(DialogDone done) {
  QPointer<DialogRoute> self = this;
  return [self, done = std::move(done)](const DialogAnswer& answer) {
    if (self && answer.status == DialogAnswer::Status::picked && !answer.paths.isEmpty()) {
      const QFileInfo first(answer.paths.first());
      // A picked folder is kept itself, a file's parent otherwise: /data/in/a.pdf gives /data/in,
      // while the folder /data/in stays /data/in. With several files the first one decides.
      self->lastFolder_ = first.isDir() ? first.absoluteFilePath() : first.absolutePath();
    }
    done(answer);
  };
}

void DialogRoute::open(const QList<ambrel::FileTypeGroup>& groups, bool multiple, DialogDone done) {
  QPointer<QQuickWindow> window = window_;
  const QString folder = lastFolder_;
  // The portal's lambda may use `this` because portalThenQt() calls it before returning. Qt's may
  // run much later, from the portal's answer, so it carries its own copies and a weak window
  // pointer.
  portalThenQt(
      first_,
      [this, groups, multiple, folder](DialogDone next) {
        portal_->open(window_, title(), groups, multiple, folder, std::move(next));
      },
      [window, groups, multiple, folder](DialogDone next) {
        openWithQt(window, groups, multiple, folder, std::move(next));
      },
      remembering(std::move(done)));
}

// The suggested path takes the place of the last folder here, and the callback goes in unwrapped,
// so saving somewhere does not move where the next open dialog starts.
void DialogRoute::save(const QList<ambrel::FileTypeGroup>& groups, const QString& suggestedPath,
                       DialogDone done) {
  QPointer<QQuickWindow> window = window_;
  portalThenQt(
      first_,
      [this, groups, suggestedPath](DialogDone next) {
        portal_->save(window_, title(), groups, suggestedPath, std::move(next));
      },
      [window, groups, suggestedPath](DialogDone next) {
        saveWithQt(window, groups, suggestedPath, std::move(next));
      },
      std::move(done));
}

void DialogRoute::chooseFolder(DialogDone done) {
  QPointer<QQuickWindow> window = window_;
  const QString folder = lastFolder_;
  portalThenQt(
      first_,
      [this, folder](DialogDone next) {
        portal_->chooseFolder(window_, title(), folder, std::move(next));
      },
      [window, folder](DialogDone next) { chooseFolderWithQt(window, folder, std::move(next)); },
      remembering(std::move(done)));
}

namespace {

// A future settled once from a dialog's answer; a dialog that cannot be shown
// at all is the future's failure.
template <class T>
std::pair<QFuture<T>, DialogDone> settle(std::function<T(const DialogAnswer&)> value) {
  // Shared because a QPromise can only be moved, while the callback gets copied on its way through
  // the route.
  auto promise = std::make_shared<QPromise<T>>();
  promise->start();
  QFuture<T> future = promise->future();
  DialogDone done = [promise, value](const DialogAnswer& answer) {
    // Cancelling is an ordinary result that `value` translates; only a dialog that could not be
    // shown becomes an exception.
    if (answer.status == DialogAnswer::Status::unavailable) {
      promise->setException(
          std::make_exception_ptr(std::runtime_error(answer.error.toStdString())));
    } else {
      promise->addResult(value(answer));
    }
    // Needed after a result and after an exception alike, since watchers of the future wait for it
    // to finish.
    promise->finish();
  };
  return {future, done};
}

template <class T>
QFuture<T> noRoute() {
  return QtFuture::makeExceptionalFuture<T>(
      std::make_exception_ptr(std::runtime_error("the program's window is gone")));
}

// Anything but a pick becomes an empty list, which is how callers of the services recognise a
// cancelled dialog.
QStringList picked(const DialogAnswer& answer) {
  return answer.status == DialogAnswer::Status::picked ? answer.paths : QStringList();
}

}  // namespace

DesktopFileOpenDialog::DesktopFileOpenDialog(DialogRoute* route, QObject* parent)
    : ambrel::FileOpenDialogService(parent), route_(route) {}

QFuture<QStringList> DesktopFileOpenDialog::openFiles(const QList<ambrel::FileTypeGroup>& groups,
                                                      bool multiple) {
  if (!route_) return noRoute<QStringList>();
  auto [future, done] = settle<QStringList>(picked);
  route_->open(groups, multiple, done);
  return future;
}

DesktopFileSaveDialog::DesktopFileSaveDialog(DialogRoute* route, QObject* parent)
    : ambrel::FileSaveDialogService(parent), route_(route) {}

QFuture<ambrel::SaveChoice> DesktopFileSaveDialog::saveFile(
    const QList<ambrel::FileTypeGroup>& groups, const QString& suggestedPath) {
  if (!route_) return noRoute<ambrel::SaveChoice>();
  // A cancelled dialog gives an empty path; the group is passed on as it came, with -1 for
  // unknown.
  auto [future, done] = settle<ambrel::SaveChoice>([](const DialogAnswer& answer) {
    const QStringList paths = picked(answer);
    return ambrel::SaveChoice{paths.isEmpty() ? QString() : paths.first(), answer.group};
  });
  route_->save(groups, suggestedPath, done);
  return future;
}

DesktopFolderDialog::DesktopFolderDialog(DialogRoute* route, QObject* parent)
    : ambrel::FolderDialogService(parent), route_(route) {}

QFuture<QStringList> DesktopFolderDialog::chooseFolder() {
  if (!route_) return noRoute<QStringList>();
  auto [future, done] = settle<QStringList>([](const DialogAnswer& answer) {
    const QStringList paths = picked(answer);
    return paths.isEmpty() ? QStringList() : QStringList{paths.first()};
  });
  route_->chooseFolder(done);
  return future;
}

}  // namespace pelmaro_host
