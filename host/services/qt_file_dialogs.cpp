#include "services/qt_file_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <memory>

namespace pelmaro_host {

QStringList nameFilters(const QList<ambrel::FileTypeGroup>& groups, bool withUpperCase) {
  QStringList filters;
  for (const ambrel::FileTypeGroup& group : groups) {
    QStringList patterns;
    for (const QString& extension : group.extensions) {
      patterns.append(QStringLiteral("*.") + extension);
      if (withUpperCase && extension.toUpper() != extension) {
        patterns.append(QStringLiteral("*.") + extension.toUpper());
      }
    }
    filters.append(QStringLiteral("%1 (%2)").arg(group.label, patterns.join(QLatin1Char(' '))));
  }
  return filters;
}

namespace {

// A dialog that lives until it closes, over the program's window. Widgets
// need a QApplication; a program made without one has no Qt dialog.
QFileDialog* makeDialog(QWindow* parent, const DialogDone& done) {
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
    done({DialogAnswer::Status::unavailable,
          {},
          -1,
          QStringLiteral("Qt's file dialog needs a QApplication")});
    return nullptr;
  }
  auto* dialog = new QFileDialog;
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowModality(Qt::ApplicationModal);
  if (parent != nullptr) {
    dialog->winId();  // makes the native window, so that it can have a parent
    if (dialog->windowHandle() != nullptr) dialog->windowHandle()->setTransientParent(parent);
  }
  return dialog;
}

// Settles `done` from the dialog's end; the group is the chosen name filter.
void watch(QFileDialog* dialog, const QStringList& filters, const DialogDone& done) {
  auto settled = std::make_shared<bool>(false);
  QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, filters, done, settled](int) {
    if (*settled) return;
    *settled = true;
    if (dialog->result() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
      done({DialogAnswer::Status::cancelled, {}, -1, {}});
      return;
    }
    done({DialogAnswer::Status::picked,
          dialog->selectedFiles(),
          static_cast<int>(filters.indexOf(dialog->selectedNameFilter())),
          {}});
  });
  dialog->open();
}

}  // namespace

void openWithQt(QWindow* parent, const QList<ambrel::FileTypeGroup>& groups, bool multiple,
                const QString& folder, DialogDone done) {
  QFileDialog* dialog = makeDialog(parent, done);
  if (dialog == nullptr) return;
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  dialog->setFileMode(multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
  const QStringList filters = nameFilters(groups, true);
  dialog->setNameFilters(filters);
  dialog->setDirectory(folder.isEmpty() ? QDir::homePath() : folder);
  watch(dialog, filters, done);
}

void saveWithQt(QWindow* parent, const QList<ambrel::FileTypeGroup>& groups,
                const QString& suggestedPath, DialogDone done) {
  QFileDialog* dialog = makeDialog(parent, done);
  if (dialog == nullptr) return;
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  // Asking before replacing a file is the dialog's default; said here so
  // that nobody turns it off by accident.
  dialog->setOption(QFileDialog::DontConfirmOverwrite, false);
  const QStringList filters = nameFilters(groups, false);
  dialog->setNameFilters(filters);
  // A bare typed name gets the chosen type's extension before the dialog
  // asks about replacing, so the question is about the file that is written.
  const auto suffixOf = [groups](int index) {
    return index >= 0 && index < groups.size() && !groups.at(index).extensions.isEmpty()
               ? groups.at(index).extensions.first()
               : QString();
  };
  const QString suggestedSuffix = QFileInfo(suggestedPath).suffix().toLower();
  int first = 0;
  for (int i = 0; i < groups.size(); ++i) {
    if (groups.at(i).extensions.contains(suggestedSuffix)) {
      first = i;
      break;
    }
  }
  if (!filters.isEmpty()) dialog->selectNameFilter(filters.at(first));
  dialog->setDefaultSuffix(suffixOf(first));
  QObject::connect(dialog, &QFileDialog::filterSelected, dialog,
                   [dialog, filters, suffixOf](const QString& filter) {
                     dialog->setDefaultSuffix(suffixOf(static_cast<int>(filters.indexOf(filter))));
                   });
  dialog->setDirectory(QFileInfo(suggestedPath).absolutePath());
  dialog->selectFile(QFileInfo(suggestedPath).fileName());
  watch(dialog, filters, done);
}

void chooseFolderWithQt(QWindow* parent, const QString& folder, DialogDone done) {
  QFileDialog* dialog = makeDialog(parent, done);
  if (dialog == nullptr) return;
  dialog->setFileMode(QFileDialog::Directory);
  dialog->setOption(QFileDialog::ShowDirsOnly, true);
  dialog->setDirectory(folder.isEmpty() ? QDir::homePath() : folder);
  watch(dialog, {}, done);
}

}  // namespace pelmaro_host
