#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QPointer>

#include "app/text_set.h"
#include "l10n/app_strings.h"
#include "logic/models/qrs_state.h"

namespace pelmaro {

class QrsController;

// The listed files with their outcomes, one row per path in list order. Both
// the panel's file list and the results list view it, so only visible rows
// are ever built. Follows the controller: appends, single removals and new
// outcomes become fine-grained changes, anything else a reset.
class FileListModel : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by HomeScreen")
  Q_PROPERTY(int count READ count NOTIFY countChanged)

 public:
  enum Roles {
    PathRole = Qt::UserRole + 1,
    FileNameRole,
    RowStateRole,       // RowState
    TextRole,           // the decoded text, whole, as it is copied; empty unless read
    ShownTextRole,      // the text as the row shows it: a password or key masked
    KindLabelRole,      // the kind's text in the interface language; empty unless read
    FailureTextRole,    // the failure's text in the interface language; empty unless failed
    CodeCountRole,      // how many codes were read; 0 unless read
    CodeCountTextRole,  // "3 codes" in the interface language; empty unless read
    PageTextRole,       // "Page 2": the document page of the text shown; empty for an image
  };
  // NotRead: a stopped batch did not reach the file.
  enum RowState { NotScanned, Failed, Read, NotRead };
  Q_ENUM(RowState)

  // `texts` must outlive the model; a language change updates the label roles.
  FileListModel(QrsController& controller, const ambrel::TextSet<const AppStrings*>& texts,
                QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;
  int count() const { return rowCount(); }
  // The path of row `row`; empty outside the list.
  Q_INVOKABLE QString pathAt(int row) const;

  // The last component of a path, by the platform's rules.
  static QString fileNameOf(const QString& path);
  // What a row says for a failure, in `texts`' language.
  // `anyCode`: the option that reads other barcodes is on.
  static QString failureTextOf(const AppStrings& texts, ScanFailure failure, bool anyCode = false);
  // The same failure as the details pane names it: what the row calls a
  // plain failure is said in full where the program knows it.
  static QString failureDetailOf(const AppStrings& texts, ScanFailure failure,
                                 bool anyCode = false);

 Q_SIGNALS:
  void countChanged();

 private:
  void follow();

  QPointer<QrsController> controller_;
  const ambrel::TextSet<const AppStrings*>& texts_;
  QrsState shown_;
};

}  // namespace pelmaro
