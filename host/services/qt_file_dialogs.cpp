#include "services/qt_file_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPalette>
#include <QQuickWindow>
#include <memory>

namespace pelmaro_host {

QStringList nameFilters(const QList<ambrel::FileTypeGroup>& groups, bool withUpperCase) {
  QStringList filters;
  for (const ambrel::FileTypeGroup& group : groups) {
    QStringList patterns;
    if (group.extensions.isEmpty()) patterns.append(QStringLiteral("*"));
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

// Qt's widget dialog draws with the application's palette, which knows nothing
// of the program's own theme; over a dark window it is given a dark one.
QPalette darkPalette() {
  QPalette palette;
  const QColor window(0x2b, 0x2b, 0x30), base(0x1f, 0x1f, 0x23), text(0xe6, 0xe4, 0xe9);
  palette.setColor(QPalette::Window, window);
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Base, base);
  palette.setColor(QPalette::AlternateBase, window);
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::Button, window);
  palette.setColor(QPalette::ButtonText, text);
  palette.setColor(QPalette::ToolTipBase, base);
  palette.setColor(QPalette::ToolTipText, text);
  palette.setColor(QPalette::PlaceholderText, QColor(0x90, 0x8e, 0x98));
  palette.setColor(QPalette::Highlight, QColor(0x5b, 0x6a, 0xb0));
  palette.setColor(QPalette::HighlightedText, Qt::white);
  palette.setColor(QPalette::Link, QColor(0xb8, 0xc4, 0xff));
  for (const QPalette::ColorRole role :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Disabled, role, QColor(0x80, 0x7e, 0x88));
  }
  return palette;
}

bool isDark(QWindow* window) {
  const auto* quick = qobject_cast<QQuickWindow*>(window);
  return quick != nullptr && quick->color().lightnessF() < 0.5;
}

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
  if (isDark(parent)) dialog->setPalette(darkPalette());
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
