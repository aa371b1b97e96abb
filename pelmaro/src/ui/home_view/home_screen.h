#pragma once

#include <QtQml/qqmlregistration.h>
#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <atomic>
#include <memory>

#include "app/text_set.h"
#include "l10n/app_strings.h"
#include "ui/home_view/details_pane.h"
#include "ui/home_view/file_list_model.h"

class QQmlEngine;
class QJSEngine;

namespace ambrel {
class FileOpenDialogService;
class FileSaveDialogService;
class FolderDialogService;
class ScreenCaptureService;
}  // namespace ambrel

namespace pelmaro {

class QrsController;

// What the home screen's QML sees of the scanner: the file list model, the
// texts, the phase and progress, and the operations behind its controls.
class HomeScreen : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  QML_UNCREATABLE("one per engine, made from the app's provider container")

  Q_PROPERTY(pelmaro::FileListModel* files READ files CONSTANT)
  // The pane that shows one file's codes as typed fields.
  Q_PROPERTY(pelmaro::DetailsPane* details READ details CONSTANT)
  // The texts of the interface language in force; a new object when it changes.
  Q_PROPERTY(pelmaro::AppStrings* texts READ texts NOTIFY textsChanged)
  Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
  Q_PROPERTY(int fileCount READ fileCount NOTIFY fileCountChanged)
  // Fraction of the running batch that is done, or -1 while nothing is known.
  Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
  // Some listed file has an outcome: there is something to copy or save.
  Q_PROPERTY(bool hasResults READ hasResults NOTIFY hasResultsChanged)
  // Folders are being looked through for images, off the interface thread.
  Q_PROPERTY(bool listing READ listing NOTIFY listingChanged)
  // The desktop lets the program capture a region of the screen.
  Q_PROPERTY(bool captureAvailable READ captureAvailable NOTIFY captureAvailableChanged)

 public:
  HomeScreen(QrsController& controller, const ambrel::TextSet<const AppStrings*>& texts,
             const ambrel::TextSet<const DetailTexts*>& detailTexts,
             ambrel::FileOpenDialogService* dialog,
             ambrel::FileSaveDialogService* saveDialog = nullptr,
             ambrel::FolderDialogService* folderDialog = nullptr,
             ambrel::ScreenCaptureService* capture = nullptr, QObject* parent = nullptr);
  ~HomeScreen() override;

  static HomeScreen* create(QQmlEngine* engine, QJSEngine*);

  FileListModel* files() const { return files_; }
  DetailsPane* details() const { return details_; }
  AppStrings* texts() const;
  bool busy() const;
  int fileCount() const;
  double progress() const { return progress_; }
  bool listing() const { return listing_; }
  bool captureAvailable() const;

  // Asks for images with the file-open dialog and adds what was picked.
  // Cancelling, or a dialog that cannot open, changes nothing.
  Q_INVOKABLE void addFilesFromDialog();
  // Asks for a folder with the folder dialog and adds every image inside it
  // (see imageFilesIn), listed off the interface thread.
  Q_INVOKABLE void addFolderFromDialog();
  // Adds dropped local files, and every image inside dropped folders, in the
  // order dropped; other addresses are ignored.
  Q_INVOKABLE void addDropped(const QList<QUrl>& urls);
  // Ends the running listing; what it found so far is added.
  Q_INVOKABLE void stopListing();
  // Adds what the clipboard holds: local files and folders (as addresses or
  // as lines of text) the way a drop does; else an image, written as a PNG
  // into the pasted folder off the interface thread, then added and scanned
  // at once when nothing else runs. A write that fails ends in pasteFailed().
  Q_INVOKABLE void paste();
  // Lets the user pick a region of the screen (see ScreenCaptureService) and
  // keeps it like a pasted image. Cancelling changes nothing; a capture that
  // fails ends in captureFailed(), a write that fails in captureNotSaved().
  Q_INVOKABLE void capture();
  // Where pasted images go (see pastedFolder); the copies there that the list
  // no longer holds are deleted now, and later whenever they leave it.
  void setPastedFolder(const QString& folder);
  Q_INVOKABLE void removeFile(const QString& path);
  Q_INVOKABLE void clearFiles();
  Q_INVOKABLE void scan();
  // Puts the text on the clipboard exactly as it is; false when the clipboard
  // did not take it.
  Q_INVOKABLE bool copy(const QString& text);
  // Every code of every read file, one line each (see resultsLines); false
  // when there is none or the clipboard did not take it.
  Q_INVOKABLE bool copyAll();
  // Asks for a file with the save dialog and writes the results there, CSV or
  // JSON by the chosen name's extension, off the interface thread. Ends in
  // resultsSaved() or resultsNotSaved(); cancelling ends in neither.
  Q_INVOKABLE void saveResults();
  bool hasResults() const;

 Q_SIGNALS:
  void busyChanged();
  void textsChanged();
  void fileCountChanged();
  void progressChanged();
  void scanFailed(const QString& message);
  void filesNotSaved(const QString& message);
  void hasResultsChanged();
  void listingChanged();
  void resultsSaved(const QString& path);
  void resultsNotSaved(const QString& message);
  void pasteFailed();
  void captureAvailableChanged();
  void captureFailed();
  void captureNotSaved();

 private:
  QrsController& controller_;
  const ambrel::TextSet<const AppStrings*>& texts_;
  QPointer<ambrel::FileOpenDialogService> dialog_;
  QPointer<ambrel::FileSaveDialogService> saveDialog_;
  QPointer<ambrel::FolderDialogService> folderDialog_;
  QPointer<ambrel::ScreenCaptureService> capture_;
  bool capturing_ = false;
  bool hasResults_ = false;
  FileListModel* files_;
  DetailsPane* details_;
  bool busy_ = false;
  double progress_ = -1;

  // Lists `paths` (folders expanded, files kept) and then adds them; does
  // nothing while a listing runs.
  void addListed(const QStringList& paths);
  bool listing_ = false;
  // Shared with the worker, which may outlive a stop request by a moment.
  std::shared_ptr<std::atomic_bool> stopRequested_;
  QFuture<QStringList> listed_;

  // Writes `image` into the pasted folder off the interface thread, then adds
  // it and scans it at once when nothing else runs; `failed` is emitted when
  // it cannot be written.
  void keepImage(const QImage& image, void (HomeScreen::*failed)());
  QString pastedFolder_;
  // The list as last seen, to tell which pasted copies left it.
  QStringList knownFiles_;
};

}  // namespace pelmaro
