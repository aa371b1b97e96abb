#pragma once

#include <QPointer>
#include <QQuickWindow>

#include "app/native_services.h"
#include "services/portal_file_chooser.h"

namespace pelmaro_host {

// Where the program's file dialogs come from. On Linux the desktop's own
// dialog through the portal comes first, Qt's dialog only where no portal
// answers; on Windows Qt's dialog is the system's.
class DialogRoute : public QObject {
  Q_OBJECT
 public:
  enum class First { portal, qt };
  DialogRoute(QQuickWindow* window, First first, const QString& portalBus = {},
              QObject* parent = nullptr);
  // Portal first on Linux and the BSDs, Qt's dialog elsewhere.
  static First platformDefault();

  void open(const QList<ambrel::FileTypeGroup>& groups, bool multiple, DialogDone done);
  void save(const QList<ambrel::FileTypeGroup>& groups, const QString& suggestedPath,
            DialogDone done);
  void chooseFolder(DialogDone done);

 private:
  QString title() const;
  // Keeps where the user picked files, so that the next dialog opens there.
  DialogDone remembering(DialogDone done);
  QPointer<QQuickWindow> window_;
  QString lastFolder_;
  First first_;
  PortalFileChooser* portal_;
};

class DesktopFileOpenDialog final : public ambrel::FileOpenDialogService {
  Q_OBJECT
 public:
  explicit DesktopFileOpenDialog(DialogRoute* route, QObject* parent = nullptr);
  QFuture<QStringList> openFiles(const QList<ambrel::FileTypeGroup>& groups,
                                 bool multiple) override;

 private:
  QPointer<DialogRoute> route_;
};

class DesktopFileSaveDialog final : public ambrel::FileSaveDialogService {
  Q_OBJECT
 public:
  explicit DesktopFileSaveDialog(DialogRoute* route, QObject* parent = nullptr);
  QFuture<ambrel::SaveChoice> saveFile(const QList<ambrel::FileTypeGroup>& groups,
                                       const QString& suggestedPath) override;

 private:
  QPointer<DialogRoute> route_;
};

class DesktopFolderDialog final : public ambrel::FolderDialogService {
  Q_OBJECT
 public:
  explicit DesktopFolderDialog(DialogRoute* route, QObject* parent = nullptr);
  QFuture<QStringList> chooseFolder() override;

 private:
  QPointer<DialogRoute> route_;
};

}  // namespace pelmaro_host
