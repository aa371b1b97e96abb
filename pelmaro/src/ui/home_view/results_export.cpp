#include "ui/home_view/results_export.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include "app/native_services.h"
#include "app/open_url.h"
#include "di/qrs_controller.h"
#include "platform/whole_file.h"

namespace pelmaro {

QList<ScanOutcome> listedOutcomes(const QrsState& state) {
  QList<ScanOutcome> outcomes;
  for (const QString& path : state.files()) {
    if (const ScanOutcome* outcome = state.outcomes().find(path)) outcomes.append(*outcome);
  }
  return outcomes;
}

ResultsExport::ResultsExport(QrsController& controller,
                             const ambrel::TextSet<const AppStrings*>& texts,
                             ambrel::FileSaveDialogService* saveDialog, QObject* parent)
    : QObject(parent), controller_(controller), texts_(texts), saveDialog_(saveDialog) {}

bool ResultsExport::copyAll() {
  const QString lines = resultsLines(listedOutcomes(controller_.state()));
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (lines.isEmpty() || !clipboard) return false;
  clipboard->setText(lines);
  return clipboard->text() == lines;
}

QString ResultsExport::suggestedFolder() const {
  if (!lastFolder_.isEmpty() && QFileInfo(lastFolder_).isDir()) return lastFolder_;
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
  return QDir::homePath();
}

void ResultsExport::saveResults() {
  if (!saveDialog_) {
    Q_EMIT notSaved(texts_.value()->dialogUnavailable());
    return;
  }
  const AppStrings& texts = *texts_.value();
  const QList<ambrel::FileTypeGroup> groups{{texts.csvFiles(), {QStringLiteral("csv")}},
                                            {texts.jsonFiles(), {QStringLiteral("json")}}};
  const QString suggested = QDir(suggestedFolder()).filePath(QStringLiteral("qr-results.csv"));
  // The results as they are when the user asks, not when the dialog closes.
  const QList<ScanOutcome> outcomes = listedOutcomes(controller_.state());
  saveDialog_->saveFile(groups, suggested)
      .then(this,
            [this, outcomes](const ambrel::SaveChoice& choice) {
              if (choice.path.isEmpty()) return;
              const ExportTarget target = exportTarget(choice.path, choice.group);
              pending_ = outcomes;
              // The dialog asked about the name it showed; a name the type
              // changed afterwards gets its own question.
              if (target.path != choice.path && QFileInfo::exists(target.path)) {
                pendingTarget_ = target;
                Q_EMIT replaceAsked(QFileInfo(target.path).fileName());
                return;
              }
              write(target);
            })
      .onFailed(this, [this](const std::exception& e) {
        qWarning("The save dialog failed: %s", e.what());
        Q_EMIT notSaved(texts_.value()->dialogUnavailable());
      });
}

void ResultsExport::answerReplace(bool replace) {
  if (pendingTarget_.path.isEmpty()) return;
  const ExportTarget target = pendingTarget_;
  pendingTarget_ = {};
  if (replace) {
    write(target);
  } else {
    pending_.clear();
  }
}

void ResultsExport::write(const ExportTarget& target) {
  const QList<ScanOutcome> outcomes = std::exchange(pending_, {});
  QtConcurrent::run([target, outcomes]() -> QString {
    try {
      const QByteArray bytes = target.json ? resultsJson(outcomes) : resultsCsv(outcomes);
      return ambrel::saveWhole(target.path, bytes).value_or(QString());
    } catch (const std::exception& error) {
      return QString::fromLocal8Bit(error.what());
    }
  }).then(this, [this, target](const QString& failure) {
    if (failure.isEmpty()) {
      lastFolder_ = QFileInfo(target.path).absolutePath();
      Q_EMIT saved(target.path, QFileInfo(target.path).fileName());
    } else {
      Q_EMIT notSaved(texts_.value()->resultsNotSavedBecause(failure));
    }
  });
}

bool ResultsExport::showInFolder(const QString& path) {
  const QString folder = QFileInfo(path).absolutePath();
  return !ambrel::openUrl(QUrl::fromLocalFile(folder).toString()).has_value();
}

}  // namespace pelmaro
