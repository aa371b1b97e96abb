#include "app/licence_model.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace ambrel {
namespace {
// Each layer that links a third-party component ships its notices under
// :/licences/<layer>/: a components.json and the licence texts it names. The
// frame's folder sorts first, so the page lists the frame's own components
// before those of the program built on it.
const QString kRoot = QStringLiteral(":/licences");

QString readText(const QDir& folder, const QString& name) {
  QFile file(folder.filePath(name));
  if (!file.open(QIODevice::ReadOnly)) return QString();
  return QString::fromUtf8(file.readAll());
}

void appendLayer(const QDir& folder, std::vector<LicenceEntry>& entries) {
  const QJsonArray components =
      QJsonDocument::fromJson(readText(folder, QStringLiteral("components.json")).toUtf8()).array();
  for (const QJsonValue& value : components) {
    const QJsonObject object = value.toObject();
    QStringList texts;
    for (const QJsonValue& file : object.value(QLatin1String("files")).toArray()) {
      texts.append(readText(folder, file.toString()));
    }
    entries.push_back({object.value(QLatin1String("name")).toString(),
                       object.value(QLatin1String("notice")).toString(),
                       object.value(QLatin1String("licence")).toString(),
                       texts.join(QStringLiteral("\n\n"))});
  }
}
}  // namespace

std::vector<LicenceEntry> ambrelShippedLicences() {
  std::vector<LicenceEntry> entries;
  const QDir root(kRoot);
  const QStringList layers = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
  // "ambrel" first whatever the name of the program's own layer.
  QStringList ordered = layers.contains(QStringLiteral("ambrel"))
                            ? QStringList{QStringLiteral("ambrel")}
                            : QStringList{};
  for (const QString& layer : layers) {
    if (layer != QLatin1String("ambrel")) ordered.append(layer);
  }
  for (const QString& layer : ordered) appendLayer(QDir(root.filePath(layer)), entries);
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
