#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>

#include "app/text_set.h"
#include "l10n/app_strings.h"
#include "logic/models/qrs_state.h"
#include "logic/operations/results_export.h"

namespace ambrel {
class FileSaveDialogService;
}

namespace pelmaro {

class QrsController;

// The results leaving the program: "Copy all" and "Save results…".
class ResultsExport : public QObject {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  ResultsExport(QrsController& controller, const ambrel::TextSet<const AppStrings*>& texts,
                ambrel::FileSaveDialogService* saveDialog, QObject* parent = nullptr);

  // Every code of every read file, one line each (see resultsLines); false
  // when there is none or the clipboard did not take it.
  Q_INVOKABLE bool copyAll();
  // Asks for a file with the save dialog, in Documents (the home folder where
  // there is none), and writes the results there off the interface thread,
  // in the format of the type chosen (see exportTarget). Ends in saved() or
  // notSaved(); cancelling ends in neither. When the chosen type changed the
  // name to that of an existing file, replaceAsked() comes first.
  Q_INVOKABLE void saveResults();
  // The answer to replaceAsked(): the file is written, or nothing happens.
  Q_INVOKABLE void answerReplace(bool replace);
  // Opens the folder that holds `path` in the desktop's file manager; false
  // when the desktop refused.
  Q_INVOKABLE bool showInFolder(const QString& path);

  // Where the save dialog opens: where the last save of this run went, else
  // Documents, else the home folder.
  QString suggestedFolder() const;

 Q_SIGNALS:
  void saved(const QString& path, const QString& fileName);
  void notSaved(const QString& reason);
  void replaceAsked(const QString& fileName);

 private:
  void write(const ExportTarget& target);
  QrsController& controller_;
  const ambrel::TextSet<const AppStrings*>& texts_;
  QPointer<ambrel::FileSaveDialogService> saveDialog_;
  // The results as they were when the user asked, waiting for an answer
  // about replacing a file.
  QList<ScanOutcome> pending_;
  ExportTarget pendingTarget_;
  QString lastFolder_;
};

// Every outcome of `state`, in the order of the list.
QList<ScanOutcome> listedOutcomes(const QrsState& state);

}  // namespace pelmaro
