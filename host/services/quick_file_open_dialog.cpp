#include "services/quick_file_open_dialog.h"

#include <QFileInfo>
#include <QFuture>
#include <QPromise>
#include <QQmlComponent>
#include <QRegularExpression>
#include <QUrl>

#include <functional>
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

namespace {

// One dialog of QtQuick.Dialogs (`type`, FileDialog or FolderDialog) over
// `window`, owned by `owner`, opened at once; its future settles when the
// user is done. `configure` sets what differs between the uses.
QFuture<QStringList> showDialog(QQmlEngine* engine, QQuickWindow* window, QObject* owner,
                                const QByteArray& type,
                                const std::function<void(QObject&)>& configure) {
  auto fail = [](const QString& why) {
    return QtFuture::makeExceptionalFuture<QStringList>(
        std::make_exception_ptr(std::runtime_error(why.toStdString())));
  };
  if (engine == nullptr) return fail(QStringLiteral("file dialog has no QML engine"));

  QQmlComponent component(engine);
  component.setData("import QtQuick.Dialogs\n" + type + " {}\n", QUrl());
  QObject* dialog = component.create();
  if (dialog == nullptr) return fail(component.errorString());
  dialog->setParent(owner);
  configure(*dialog);
  if (window != nullptr) dialog->setProperty("parentWindow", QVariant::fromValue<QWindow*>(window));

  // QML signals are reached by name; the watcher turns them into the result.
  auto* watcher = new DialogWatcher(dialog, type == "FolderDialog" ? "selectedFolder" : "");
  QFuture<QStringList> future = watcher->future();
  QObject::connect(dialog, SIGNAL(accepted()), watcher, SLOT(accept()));
  QObject::connect(dialog, SIGNAL(rejected()), watcher, SLOT(reject()));
  QMetaObject::invokeMethod(dialog, "open");
  return future;
}

// One FileDialog in `fileMode` (0 open one, 1 open several, 2 save).
QFuture<QStringList> runDialog(QQmlEngine* engine, QQuickWindow* window, QObject* owner,
                               int fileMode, const QList<ambrel::FileTypeGroup>& groups,
                               const std::function<void(QObject&)>& configure = {}) {
  return showDialog(engine, window, owner, "FileDialog", [&](QObject& dialog) {
    dialog.setProperty("fileMode", fileMode);
    dialog.setProperty("nameFilters", nameFilters(groups));
    if (configure) configure(dialog);
  });
}

}  // namespace

QuickFileOpenDialog::QuickFileOpenDialog(QQmlEngine* engine, QQuickWindow* window, QObject* parent)
    : ambrel::FileOpenDialogService(parent), engine_(engine), window_(window) {}

QFuture<QStringList> QuickFileOpenDialog::openFiles(const QList<ambrel::FileTypeGroup>& groups,
                                                    bool multiple) {
  return runDialog(engine_, window_, this, multiple ? 1 : 0, groups);
}

QuickFileSaveDialog::QuickFileSaveDialog(QQmlEngine* engine, QQuickWindow* window, QObject* parent)
    : ambrel::FileSaveDialogService(parent), engine_(engine), window_(window) {}

QFuture<QStringList> QuickFileSaveDialog::saveFile(const QList<ambrel::FileTypeGroup>& groups,
                                                   const QString& suggestedName) {
  return runDialog(engine_, window_, this, 2, groups, [&suggestedName, groups](QObject& dialog) {
    dialog.setProperty("selectedFile", QUrl::fromLocalFile(suggestedName));
    // The dialog adds the chosen type's extension to a bare name itself, so
    // its own overwrite question is about the file that will be written.
    if (!groups.isEmpty() && !groups.first().extensions.isEmpty()) {
      dialog.setProperty("defaultSuffix", groups.first().extensions.first());
    }
    // A type picked in the dialog's list makes its extension the one added.
    if (auto* filter = dialog.property("selectedNameFilter").value<QObject*>()) {
      auto* follower = new SuffixFollower(&dialog);
      QObject::connect(filter, SIGNAL(indexChanged(int)), follower, SLOT(follow(int)));
    }
  });
}

QuickFolderDialog::QuickFolderDialog(QQmlEngine* engine, QQuickWindow* window, QObject* parent)
    : ambrel::FolderDialogService(parent), engine_(engine), window_(window) {}

QFuture<QStringList> QuickFolderDialog::chooseFolder() {
  return showDialog(engine_, window_, this, "FolderDialog", [](QObject&) {});
}

SuffixFollower::SuffixFollower(QObject* dialog) : QObject(dialog), dialog_(dialog) {}

void SuffixFollower::follow(int index) {
  // The filters read "JSON files (*.json)": the first pattern's extension.
  const QStringList filters = dialog_->property("nameFilters").toStringList();
  if (index < 0 || index >= filters.size()) return;
  static const QRegularExpression firstPattern(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
  const QRegularExpressionMatch match = firstPattern.match(filters.at(index));
  if (match.hasMatch()) dialog_->setProperty("defaultSuffix", match.captured(1).toLower());
}

DialogWatcher::DialogWatcher(QObject* dialog, const char* singleUrlProperty)
    : QObject(dialog), dialog_(dialog), singleUrlProperty_(singleUrlProperty) {
  promise_.start();
}

void DialogWatcher::accept() {
  QStringList paths;
  if (*singleUrlProperty_ != '\0') {
    const QString path = ambrel::pathFromLocalUrl(dialog_->property(singleUrlProperty_).toUrl());
    finish(path.isEmpty() ? QStringList() : QStringList{path});
    return;
  }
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
