#pragma once

#include <QtQml/qqmlregistration.h>
#include <QFuture>
#include <QObject>

#include "app/text_set.h"
#include "l10n/app_strings.h"
#include "ui/home_view/capture_settings.h"
#include "ui/home_view/details_pane.h"
#include "ui/home_view/file_intake.h"
#include "ui/home_view/file_list_model.h"
#include "ui/home_view/list_undo.h"
#include "ui/home_view/outside_intake.h"
#include "ui/home_view/results_export.h"

class QQmlEngine;
class QJSEngine;

namespace ambrel {
class FileOpenDialogService;
class FileSaveDialogService;
class FolderDialogService;
class ScreenCaptureService;
class OutsideRequestService;
class NotificationService;
class SettingsService;
}  // namespace ambrel

namespace pelmaro {

class QrsController;

// What the home screen's QML sees of the scanner: the file list model, the
// texts, the phase and progress, and the operations behind its controls. The
// ways files come in, the results going out and undo are objects of their own.
class HomeScreen : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  QML_UNCREATABLE("one per engine, made from the app's provider container")

  Q_PROPERTY(pelmaro::FileListModel* files READ files CONSTANT)
  // The pane that shows one file's codes as typed fields.
  Q_PROPERTY(pelmaro::DetailsPane* details READ details CONSTANT)
  Q_PROPERTY(pelmaro::FileIntake* intake READ intake CONSTANT)
  Q_PROPERTY(pelmaro::ResultsExport* results READ results CONSTANT)
  Q_PROPERTY(pelmaro::ListUndo* undo READ undo CONSTANT)
  // Files from other starts, and captures told by notification.
  Q_PROPERTY(pelmaro::OutsideIntake* outside READ outside CONSTANT)
  // The shortcut, the tray and starting with the system.
  Q_PROPERTY(pelmaro::CaptureSettings* captureSettings READ captureSettings CONSTANT)
  // The texts of the interface language in force; a new object when it changes.
  Q_PROPERTY(pelmaro::AppStrings* texts READ texts NOTIFY textsChanged)
  Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
  // Stop was pressed and the running batch has not ended yet.
  Q_PROPERTY(bool stopping READ stopping NOTIFY stoppingChanged)
  Q_PROPERTY(int fileCount READ fileCount NOTIFY fileCountChanged)
  // How many files the scan button reads: those without an outcome, or all
  // of them again once every one has one.
  Q_PROPERTY(int scanCount READ scanCount NOTIFY scanCountChanged)
  // Fraction of the running batch that is done, or -1 while nothing is known.
  Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
  // Steps done and steps known of the running batch, for "12 of 500"; the
  // total is 0 while nothing is known.
  Q_PROPERTY(int progressDone READ progressDone NOTIFY progressChanged)
  Q_PROPERTY(int progressTotal READ progressTotal NOTIFY progressChanged)
  // Some listed file has an outcome: there is something to copy or save.
  Q_PROPERTY(bool hasResults READ hasResults NOTIFY hasResultsChanged)
  // Batches also read barcodes other than QR codes; kept in the settings.
  Q_PROPERTY(bool otherFormats READ otherFormats WRITE setOtherFormats NOTIFY otherFormatsChanged)

 public:
  HomeScreen(QrsController& controller, const ambrel::TextSet<const AppStrings*>& texts,
             const ambrel::TextSet<const DetailTexts*>& detailTexts,
             ambrel::FileOpenDialogService* dialog,
             ambrel::FileSaveDialogService* saveDialog = nullptr,
             ambrel::FolderDialogService* folderDialog = nullptr,
             ambrel::ScreenCaptureService* capture = nullptr,
             ambrel::OutsideRequestService* requests = nullptr,
             ambrel::NotificationService* notifications = nullptr,
             ambrel::SettingsService* settings = nullptr, QObject* parent = nullptr);

  static HomeScreen* create(QQmlEngine* engine, QJSEngine*);

  FileListModel* files() const { return files_; }
  DetailsPane* details() const { return details_; }
  FileIntake* intake() const { return intake_; }
  ResultsExport* results() const { return results_; }
  ListUndo* undo() const { return undo_; }
  OutsideIntake* outside() const { return outside_; }
  CaptureSettings* captureSettings() const { return captureSettings_; }
  AppStrings* texts() const;
  bool busy() const;
  bool stopping() const;
  int fileCount() const;
  int scanCount() const { return scanCount_; }
  double progress() const { return progress_; }
  int progressDone() const { return progressDone_; }
  int progressTotal() const { return progressTotal_; }
  bool hasResults() const;
  bool otherFormats() const;
  void setOtherFormats(bool on);

  // Remove and clear can be undone for a while (see ListUndo); each ends in
  // filesRemoved() with the message to show beside its Undo.
  Q_INVOKABLE void removeFile(const QString& path);
  Q_INVOKABLE void clearFiles();
  // Reads the files without an outcome; when every file has one, all again.
  Q_INVOKABLE void scan();
  // Reads every listed file again, whatever it gave before.
  Q_INVOKABLE void scanAllAgain();
  // Whether Shift is held now: a click with it reads every file again.
  Q_INVOKABLE bool shiftHeld() const;
  // Ends the running batch without waiting for it: what was read stays.
  Q_INVOKABLE void stopScan();
  // Puts the text on the clipboard exactly as it is; false when the clipboard
  // did not take it.
  Q_INVOKABLE bool copy(const QString& text);

 Q_SIGNALS:
  void busyChanged();
  void stoppingChanged();
  void textsChanged();
  void fileCountChanged();
  void scanCountChanged();
  void progressChanged();
  void scanFailed(const QString& message);
  void filesNotSaved(const QString& message);
  void hasResultsChanged();
  void otherFormatsChanged();
  void filesRemoved(const QString& message);

 private:
  QrsController& controller_;
  const ambrel::TextSet<const AppStrings*>& texts_;
  bool hasResults_ = false;
  FileListModel* files_;
  DetailsPane* details_;
  FileIntake* intake_;
  ResultsExport* results_;
  ListUndo* undo_;
  CaptureSettings* captureSettings_;
  OutsideIntake* outside_;
  bool busy_ = false;
  int scanCount_ = 0;
  double progress_ = -1;
  int progressDone_ = 0;
  int progressTotal_ = 0;
  // The list as last seen, to tell when pasted copies may have left it.
  QStringList knownFiles_;
};

}  // namespace pelmaro
