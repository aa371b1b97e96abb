#include "services/quick_file_open_dialog.h"

#include <QFileInfo>
#include <QFuture>
#include <QPromise>
#include <QQmlComponent>
#include <QUrl>

#include <stdexcept>
#include "platform/native_path.h"

namespace pelmaro_host {

QStringList nameFilters(const QList<ambrel::FileTypeGroup>& groups) {
  QStringList filters;
  for (const ambrel::FileTypeGroup& group : groups) {
    QStringList patterns;
    for (const QString& extension : group.extensions) {
      patterns.append(QStringLiteral("*.") + extension);
      // Camera files are often IMG_0001.JPG; Linux dialogs match case-sensitively.
      if (extension.toUpper() != extension)
        patterns.append(QStringLiteral("*.") + extension.toUpper());
    }
    filters.append(QStringLiteral("%1 (%2)").arg(group.label, patterns.join(QLatin1Char(' '))));
  }
  return filters;
}

QuickFileOpenDialog::QuickFileOpenDialog(QQmlEngine* engine, QQuickWindow* window, QObject* parent)
    : ambrel::FileOpenDialogService(parent), engine_(engine), window_(window) {}

QFuture<QStringList> QuickFileOpenDialog::openFiles(const QList<ambrel::FileTypeGroup>& groups,
                                                    bool multiple) {
  auto fail = [](const QString& why) {
    return QtFuture::makeExceptionalFuture<QStringList>(
        std::make_exception_ptr(std::runtime_error(why.toStdString())));
  };
  if (engine_.isNull()) return fail(QStringLiteral("file dialog has no QML engine"));

  QQmlComponent component(engine_);
  component.setData("import QtQuick.Dialogs\nFileDialog {}\n", QUrl());
  QObject* dialog = component.create();
  if (dialog == nullptr) return fail(component.errorString());
  dialog->setParent(this);
  // FileDialog.OpenFile is 0, FileDialog.OpenFiles is 1.
  dialog->setProperty("fileMode", multiple ? 1 : 0);
  dialog->setProperty("nameFilters", nameFilters(groups));
  if (!window_.isNull())
    dialog->setProperty("parentWindow", QVariant::fromValue<QWindow*>(window_));

  // QML signals are reached by name; the watcher turns them into the result.
  auto* watcher = new DialogWatcher(dialog);
  QFuture<QStringList> future = watcher->future();
  QObject::connect(dialog, SIGNAL(accepted()), watcher, SLOT(accept()));
  QObject::connect(dialog, SIGNAL(rejected()), watcher, SLOT(reject()));
  QMetaObject::invokeMethod(dialog, "open");
  return future;
}

QuickFileSaveDialog::QuickFileSaveDialog(QQmlEngine* engine, QQuickWindow* window, QObject* parent)
    : ambrel::FileSaveDialogService(parent), engine_(engine), window_(window) {}

QFuture<QStringList> QuickFileSaveDialog::saveFile(const QList<ambrel::FileTypeGroup>& groups,
                                                   const QString& suggestedName) {
  auto fail = [](const QString& why) {
    return QtFuture::makeExceptionalFuture<QStringList>(
        std::make_exception_ptr(std::runtime_error(why.toStdString())));
  };
  if (engine_.isNull()) return fail(QStringLiteral("file dialog has no QML engine"));

  QQmlComponent component(engine_);
  component.setData("import QtQuick.Dialogs\nFileDialog {}\n", QUrl());
  QObject* dialog = component.create();
  if (dialog == nullptr) return fail(component.errorString());
  dialog->setParent(this);
  // FileDialog.SaveFile is 2.
  dialog->setProperty("fileMode", 2);
  dialog->setProperty("nameFilters", nameFilters(groups));
  dialog->setProperty("selectedFile", QUrl::fromLocalFile(suggestedName));
  if (!window_.isNull())
    dialog->setProperty("parentWindow", QVariant::fromValue<QWindow*>(window_));

  auto* watcher = new DialogWatcher(dialog);
  QStringList extensions;
  for (const ambrel::FileTypeGroup& group : groups) extensions += group.extensions;
  QFuture<QStringList> future = watcher->future().then([extensions](const QStringList& picked) {
    if (picked.isEmpty() || extensions.isEmpty()) return picked;
    const QString suffix = QFileInfo(picked.first()).suffix().toLower();
    if (extensions.contains(suffix)) return picked;
    return QStringList{picked.first() + QLatin1Char('.') + extensions.first()};
  });
  QObject::connect(dialog, SIGNAL(accepted()), watcher, SLOT(accept()));
  QObject::connect(dialog, SIGNAL(rejected()), watcher, SLOT(reject()));
  QMetaObject::invokeMethod(dialog, "open");
  return future;
}

DialogWatcher::DialogWatcher(QObject* dialog) : QObject(dialog), dialog_(dialog) {
  promise_.start();
}

void DialogWatcher::accept() {
  QStringList paths;
  for (const QUrl& url : dialog_->property("selectedFiles").value<QList<QUrl>>()) {
    paths.append(ambrel::pathFromLocalUrl(url));
  }
  finish(paths);
}

void DialogWatcher::reject() { finish({}); }

void DialogWatcher::finish(const QStringList& paths) {
  if (done_) return;
  done_ = true;
  promise_.addResult(paths);
  promise_.finish();
  dialog_->deleteLater();
}

}  // namespace pelmaro_host
