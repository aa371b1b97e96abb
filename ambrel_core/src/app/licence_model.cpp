#include "licence_model.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace ambrel {
namespace {
const QString kFolder = QStringLiteral(":/ambrel/licences/");

QString readText(const QString& name) {
  QFile file(kFolder + name);
  if (!file.open(QIODevice::ReadOnly)) return QString();
  return QString::fromUtf8(file.readAll());
}
}  // namespace

std::vector<LicenceEntry> ambrelShippedLicences() {
  std::vector<LicenceEntry> entries;
  const QJsonArray components =
      QJsonDocument::fromJson(readText(QStringLiteral("components.json")).toUtf8()).array();
  for (const QJsonValue& value : components) {
    const QJsonObject object = value.toObject();
    QStringList texts;
    for (const QJsonValue& file : object.value(QLatin1String("files")).toArray()) {
      texts.append(readText(file.toString()));
    }
    entries.push_back({object.value(QLatin1String("name")).toString(),
                       object.value(QLatin1String("notice")).toString(),
                       object.value(QLatin1String("licence")).toString(),
                       texts.join(QStringLiteral("\n\n"))});
  }
  return entries;
}

AmbrelLicenceModel::AmbrelLicenceModel(QObject* parent)
    : QAbstractListModel(parent), entries_(ambrelShippedLicences()) {}

int AmbrelLicenceModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : count();
}

QVariant AmbrelLicenceModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
    return {};
  }
  const LicenceEntry& entry = entries_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole:
    case NameRole:
      return entry.name;
    case NoticeRole:
      return entry.notice;
    case LicenceRole:
      return entry.licence;
    case TextRole:
      return entry.text;
    default:
      return {};
  }
}

QString AmbrelLicenceModel::textAt(int row) const {
  if (row < 0 || row >= count()) return QString();
  return entries_[static_cast<std::size_t>(row)].text;
}

QHash<int, QByteArray> AmbrelLicenceModel::roleNames() const {
  return {{NameRole, "name"}, {NoticeRole, "notice"}, {LicenceRole, "licence"}, {TextRole, "text"}};
}

}  // namespace ambrel
