#pragma once

#include <QtQml/qqmlregistration.h>
#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QUrl>
#include <atomic>
#include <functional>
#include <memory>

#include "app/text_set.h"
#include "l10n/app_strings.h"

class QImage;

namespace ambrel {
class FileOpenDialogService;
class FolderDialogService;
class ScreenCaptureService;
}  // namespace ambrel

namespace pelmaro {

class QrsController;

// Every way files come into the list: the file dialog, folders (listed off
// the interface thread), drops, the clipboard and screen capture; and the
// program's own copies of pasted and captured images.
class FileIntake : public QObject {
  Q_OBJECT
  QML_ANONYMOUS
  // Folders are being looked through for images, off the interface thread.
  Q_PROPERTY(bool listing READ listing NOTIFY listingChanged)
  // The desktop lets the program capture a region of the screen.
  Q_PROPERTY(bool captureAvailable READ captureAvailable NOTIFY captureAvailableChanged)

 public:
  FileIntake(QrsController& controller, const ambrel::TextSet<const AppStrings*>& texts,
             ambrel::FileOpenDialogService* dialog, ambrel::FolderDialogService* folderDialog,
             ambrel::ScreenCaptureService* capture, QObject* parent = nullptr);
  ~FileIntake() override;

  bool listing() const { return listing_; }
  bool captureAvailable() const;

  // Asks for images and documents with the file-open dialog, several at once,
  // and adds what was picked. Cancelling changes nothing; a dialog that
  // cannot open ends in dialogFailed().
  Q_INVOKABLE void addFilesFromDialog();
  // Asks for a folder and adds every image inside it (see imageFilesIn).
  Q_INVOKABLE void addFolderFromDialog();
  // Adds dropped local files, and every image inside dropped folders, in the
  // order dropped; other addresses are ignored.
  Q_INVOKABLE void addDropped(const QList<QUrl>& urls);
  // Ends the running listing; what it found so far is added.
  Q_INVOKABLE void stopListing();
  // Adds what the clipboard holds: local files and folders (as addresses or
  // as lines of text) the way a drop does; else an image, written as a PNG
  // into the pasted folder off the interface thread, then added and read on
  // its own. A write that fails ends in pasteFailed().
  Q_INVOKABLE void paste();
  // Lets the user pick a region of the screen and keeps it like a pasted
  // image. Cancelling changes nothing; a capture that fails ends in
  // captureFailed(), a write that fails in captureNotSaved().
  Q_INVOKABLE void capture();
  // What became of a region kept from a capture: its copy's path, and
  // whether it has been read (false: a batch was running, so it waits in the
  // list for the next one).
  using Kept = std::function<void(const QString& path, bool read)>;
  // capture(), then `kept` once the region is listed and, when it could be,
  // read.
  void captureThen(Kept kept);

  // Where pasted images go.
  void setPastedFolder(const QString& folder);
  // The list lost `removed` by this program's own doing: the pasted copies
  // among them, and those lost before, are deleted unless they are listed
  // again or `held` by an undo that may still bring them back.
  void letGoOf(const QStringList& removed, const QStringList& held);

 Q_SIGNALS:
  void listingChanged();
  void captureAvailableChanged();
  // Files joined the list; `first` is the row of the first of them.
  void filesAdded(int first);
  void dialogFailed();
  void pasteFailed();
  // A paste found neither an image nor files on the clipboard.
  void nothingToPaste();
  // Files were added that were all listed already.
  void alreadyListed();
  void captureFailed();
  void captureNotSaved();

 private:
  // Adds `paths` and says where the new rows start.
  void add(const QStringList& paths);
  // Lists `paths` (folders expanded, files kept) and then adds them; does
  // nothing while a listing runs.
  void addListed(const QStringList& paths);
  // Writes `image` into the pasted folder off the interface thread, then adds
  // it and reads it at once when no batch runs; `failed` is emitted when it
  // cannot be written.
  void keepImage(const QImage& image, void (FileIntake::*failed)(), Kept kept = {});

  QrsController& controller_;
  const ambrel::TextSet<const AppStrings*>& texts_;
  QPointer<ambrel::FileOpenDialogService> dialog_;
  QPointer<ambrel::FolderDialogService> folderDialog_;
  QPointer<ambrel::ScreenCaptureService> capture_;
  bool capturing_ = false;
  bool listing_ = false;
  // Shared with the worker, which may outlive a stop request by a moment.
  std::shared_ptr<std::atomic_bool> stopRequested_;
  QFuture<QStringList> listed_;
  QString pastedFolder_;
  // Pasted copies this run took out of the list, kept while an undo may
  // bring them back.
  QSet<QString> leaving_;
};

}  // namespace pelmaro
