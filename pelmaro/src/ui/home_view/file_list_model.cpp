#include "file_list_model.h"

#include <QFileInfo>

#include "qrs_controller.h"

namespace pelmaro {

FileListModel::FileListModel(QrsController& controller, QObject* parent)
    : QAbstractListModel(parent), controller_(&controller), shown_(controller.state()) {
  connect(&controller, &QrsController::stateChanged, this, &FileListModel::follow);
}

QString FileListModel::fileNameOf(const QString& path) { return QFileInfo(path).fileName(); }

int FileListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(shown_.files().size());
}

QVariant FileListModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
    return {};
  }
  const QString& path = shown_.files().at(index.row());
  const ScanOutcome* outcome = shown_.outcomes().find(path);
  switch (role) {
    case PathRole:
    case Qt::ToolTipRole:
      return path;
    case FileNameRole:
    case Qt::DisplayRole:
      return fileNameOf(path);
    case RowStateRole:
      return !outcome ? NotScanned : outcome->isSuccess() ? Read : Failed;
    case TextRole:
      return outcome && outcome->text() ? *outcome->text() : QString();
    case KindRole:
      return outcome && outcome->kind() ? qrContentKindName(*outcome->kind()) : QString();
    case FailureRole: {
      if (!outcome || !outcome->error()) return QString();
      const QString& error = *outcome->error();
      // Only these two have texts of their own; every other error, "missing"
      // included, is shown as a plain failure.
      if (error == ScanOutcome::kNoQr || error == ScanOutcome::kUnsupported) return error;
      return QStringLiteral("failed");
    }
    default:
      return {};
  }
}

QHash<int, QByteArray> FileListModel::roleNames() const {
  return {{PathRole, "path"}, {FileNameRole, "fileName"}, {RowStateRole, "rowState"},
          {TextRole, "text"}, {KindRole, "kind"},         {FailureRole, "failure"}};
}

void FileListModel::follow() {
  const QrsState next = controller_->state();
  const QStringList& before = shown_.files();
  const QStringList& after = next.files();
  const qsizetype n = before.size();

  if (next.sharesFilesWith(shown_)) {
    // Same list: only outcomes (or the phase) changed.
    const bool outcomesChanged = !next.sharesOutcomesWith(shown_);
    shown_ = next;
    if (outcomesChanged && n > 0) Q_EMIT dataChanged(index(0), index(int(n - 1)));
    return;
  }

  const bool appended =
      after.size() >= n && std::equal(before.cbegin(), before.cend(), after.cbegin());
  if (appended) {
    const bool outcomesChanged = !next.sharesOutcomesWith(shown_);
    if (after.size() > n) {
      beginInsertRows({}, int(n), int(after.size() - 1));
      shown_ = next;
      endInsertRows();
      Q_EMIT countChanged();
    } else {
      shown_ = next;
    }
    if (outcomesChanged && n > 0) Q_EMIT dataChanged(index(0), index(int(n - 1)));
    return;
  }

  if (after.size() == n - 1) {
    qsizetype gone = 0;
    while (gone < after.size() && before[gone] == after[gone]) ++gone;
    if (std::equal(after.cbegin() + gone, after.cend(), before.cbegin() + gone + 1)) {
      beginRemoveRows({}, int(gone), int(gone));
      shown_ = next;
      endRemoveRows();
      Q_EMIT countChanged();
      return;
    }
  }

  beginResetModel();
  shown_ = next;
  endResetModel();
  Q_EMIT countChanged();
}

}  // namespace pelmaro
