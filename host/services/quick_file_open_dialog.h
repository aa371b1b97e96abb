#pragma once

#include <QPointer>
#include <QPromise>
#include <QQmlEngine>
#include <QQuickWindow>

#include "app/native_services.h"

namespace pelmaro_host {

// The platform's file-open dialog through QtQuick.Dialogs' FileDialog, which
// is native where the platform has one (Windows, GTK, macOS) and Qt Quick's
// own dialog elsewhere.
class QuickFileOpenDialog final : public ambrel::FileOpenDialogService {
  Q_OBJECT
 public:
  QuickFileOpenDialog(QQmlEngine* engine, QQuickWindow* window, QObject* parent = nullptr);

  QFuture<QStringList> openFiles(const QList<ambrel::FileTypeGroup>& groups,
                                 bool multiple) override;

 private:
  QPointer<QQmlEngine> engine_;
  QPointer<QQuickWindow> window_;
};

// The platform's save dialog, the same way.
class QuickFileSaveDialog final : public ambrel::FileSaveDialogService {
  Q_OBJECT
 public:
  QuickFileSaveDialog(QQmlEngine* engine, QQuickWindow* window, QObject* parent = nullptr);

  QFuture<QStringList> saveFile(const QList<ambrel::FileTypeGroup>& groups,
                                const QString& suggestedName) override;

 private:
  QPointer<QQmlEngine> engine_;
  QPointer<QQuickWindow> window_;
};

// The platform's folder dialog through QtQuick.Dialogs' FolderDialog.
class QuickFolderDialog final : public ambrel::FolderDialogService {
  Q_OBJECT
 public:
  QuickFolderDialog(QQmlEngine* engine, QQuickWindow* window, QObject* parent = nullptr);

  QFuture<QStringList> chooseFolder() override;

 private:
  QPointer<QQmlEngine> engine_;
  QPointer<QQuickWindow> window_;
};

// Keeps a save dialog's default suffix on the extension of the type the user
// picked in its list.
class SuffixFollower : public QObject {
  Q_OBJECT
 public:
  explicit SuffixFollower(QObject* dialog);

 public slots:
  void follow(int index);

 private:
  QObject* dialog_;
};

// Settles one dialog's future from its accepted or rejected signal.
class DialogWatcher : public QObject {
  Q_OBJECT
 public:
  // `singleUrlProperty`, when not empty, names the one URL the dialog picks
  // (FolderDialog's selectedFolder); otherwise selectedFiles is read.
  explicit DialogWatcher(QObject* dialog, const char* singleUrlProperty = "");
  QFuture<QStringList> future() { return promise_.future(); }

 public slots:
  void accept();
  void reject();

 private:
  void finish(const QStringList& paths);
  QObject* dialog_;
  const char* singleUrlProperty_;
  QPromise<QStringList> promise_;
  bool done_ = false;
};

// "Images (*.png *.jpg)" for each group.
QStringList nameFilters(const QList<ambrel::FileTypeGroup>& groups);

}  // namespace pelmaro_host
