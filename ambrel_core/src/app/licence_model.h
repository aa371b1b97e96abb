#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QString>
#include <vector>

namespace ambrel {

// One component the program ships, with the full text of its licence.
struct LicenceEntry {
  QString name;
  QString notice;
  QString licence;
  QString text;
};

// Reads the component list and licence texts that are built into the program.
std::vector<LicenceEntry> ambrelShippedLicences();

// The licences page's list: one row per shipped component.
class AmbrelLicenceModel : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(int count READ count CONSTANT)

 public:
  enum Roles { NameRole = Qt::UserRole + 1, NoticeRole, LicenceRole, TextRole };
  Q_ENUM(Roles)

  explicit AmbrelLicenceModel(QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;
  int count() const { return static_cast<int>(entries_.size()); }
  // The licence text of one row, empty outside the list.
  Q_INVOKABLE QString textAt(int row) const;

 private:
  std::vector<LicenceEntry> entries_;
};

}  // namespace ambrel
