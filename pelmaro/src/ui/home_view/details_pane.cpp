#include "ui/home_view/details_pane.h"

#include <QFileInfo>
#include <QImageReader>
#include <QTextStream>
#include <algorithm>

#include "app/open_url.h"
#include "di/qrs_controller.h"
#include "logic/details/code_details.h"
#include "logic/details/iban.h"
#include "logic/details/shown_text.h"
#include "ui/home_view/file_list_model.h"
#include "ui/home_view/pdf_page_images.h"

namespace pelmaro {

DetailFieldsModel::DetailFieldsModel(const ambrel::TextSet<const DetailTexts*>& texts,
                                     QObject* parent)
    : QAbstractListModel(parent), texts_(texts) {
  connect(&texts, &ambrel::TextSetSignals::changed, this, [this] {
    if (rowCount() > 0) Q_EMIT dataChanged(index(0), index(rowCount() - 1), {LabelRole});
  });
}

void DetailFieldsModel::setFields(QList<PayloadField> fields) {
  if (fields == fields_) return;
  const bool countChanges = fields.size() != fields_.size();
  beginResetModel();
  fields_ = std::move(fields);
  endResetModel();
  if (countChanges) Q_EMIT countChanged();
}

int DetailFieldsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(fields_.size());
}

QVariant DetailFieldsModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
    return {};
  }
  const PayloadField& field = fields_.at(index.row());
  switch (role) {
    case KeyRole:
      return field.key;
    case LabelRole:
    case Qt::DisplayRole:
      return texts_.value()->fieldLabel(field.key);
    case ValueRole:
      return field.value;
    case ShownValueRole:
      return field.key == QLatin1String("iban") ? groupedByFour(field.value) : field.value;
    case SecretRole:
      return field.secret;
    default:
      return {};
  }
}

QHash<int, QByteArray> DetailFieldsModel::roleNames() const {
  return {{KeyRole, "key"},
          {LabelRole, "label"},
          {ValueRole, "value"},
          {ShownValueRole, "shownValue"},
          {SecretRole, "secret"}};
}

DetailsPane::DetailsPane(QrsController& controller,
                         const ambrel::TextSet<const DetailTexts*>& texts,
                         const ambrel::TextSet<const AppStrings*>& appTexts, QObject* parent)
    : QObject(parent),
      controller_(&controller),
      texts_(texts),
      appTexts_(appTexts),
      fields_(new DetailFieldsModel(texts, this)) {
  connect(&controller, &QrsController::stateChanged, this, &DetailsPane::refresh);
  connect(&texts, &ambrel::TextSetSignals::changed, this, &DetailsPane::textsChanged);
  connect(&appTexts, &ambrel::TextSetSignals::changed, this, &DetailsPane::refresh);
}

QString DetailsPane::fileName() const { return FileListModel::fileNameOf(path_); }

// The sets are constant and shared; QML only reads them, but its property
// system deals in non-const objects.
DetailTexts* DetailsPane::texts() const { return const_cast<DetailTexts*>(texts_.value()); }

void DetailsPane::show(const QString& path) {
  // Another file opens on the code its row shows (see refresh).
  if (path != path_) codeIndex_ = -1;
  path_ = path;
  refresh();
}

void DetailsPane::selectCode(int index) {
  if (index < 0 || index >= codeCount() || index == codeIndex_) return;
  codeIndex_ = index;
  showCode();
  showImage();
  Q_EMIT changed();
}

QString DetailsPane::pageText() const {
  return page_ > 0 ? appTexts_.value()->pageNumber(page_) : QString();
}

QList<QPointF> DetailsPane::cornersOf(int index) const {
  if (index < 0 || index >= codeCount() || codes_.at(index).page() != page_) return {};
  const Corners& corners = codes_.at(index).corners();
  return {corners.begin(), corners.end()};
}

void DetailsPane::close() {
  if (path_.isEmpty()) return;
  path_.clear();
  refresh();
}

bool DetailsPane::openLink(const QString& address) {
  // The pane may have moved on while the confirmation was open.
  if (!link_.openable || address != link_.address) return false;
  if (const auto failure = ambrel::openUrl(link_.address)) {
    QTextStream(stderr) << *failure << '\n';
    Q_EMIT linkNotOpened();
    return false;
  }
  return true;
}

void DetailsPane::refresh() {
  const QrsState& state = controller_->state();
  if (!path_.isEmpty() && !state.files().contains(path_)) path_.clear();
  const ScanOutcome* outcome = path_.isEmpty() ? nullptr : state.outcomes().find(path_);
  read_ = outcome != nullptr && outcome->isSuccess();
  failureText_ = outcome != nullptr && outcome->failureKind()
                     ? FileListModel::failureDetailOf(*appTexts_.value(), *outcome->failureKind(),
                                                      controller_->otherFormats())
                     : QString();
  codes_ = read_ ? outcome->codes() : QList<FoundCode>();
  // An outcome without its list of codes still holds the one it was read from,
  // though not where it is.
  if (read_ && codes_.isEmpty()) codes_.append(FoundCode(*outcome->text(), *outcome->kind(), {}));
  if (codeIndex_ < 0 && read_) {
    const auto shown = std::find_if(codes_.begin(), codes_.end(), [outcome](const FoundCode& code) {
      return code.text() == *outcome->text();
    });
    codeIndex_ = shown == codes_.end() ? 0 : static_cast<int>(shown - codes_.begin());
  }
  codeIndex_ = std::clamp(codeIndex_, 0, std::max(0, codeCount() - 1));
  // Only what the scanner could read as an image or a document is shown
  // again, and only a regular file: a pipe or device in the list must not
  // block the view.
  shown_ = outcome != nullptr && (read_ || outcome->failureKind() == ScanFailure::noCode) &&
           QFileInfo(path_).isFile();
  // The scan has told documents from images, and drawn their pages already.
  pageSizes_ = outcome != nullptr ? outcome->pageSizes() : QList<QSize>();
  showCode();
  showImage();
  Q_EMIT changed();
}

void DetailsPane::showImage() {
  QUrl url;
  page_ = 0;
  if (shown_ && !pageSizes_.isEmpty()) {
    const bool onPage = codeIndex_ < codeCount() && codes_.at(codeIndex_).page() > 0;
    page_ = onPage ? codes_.at(codeIndex_).page() : 1;
    url = PdfPageImages::urlOf(path_, page_);
  } else if (shown_) {
    url = QUrl::fromLocalFile(path_);
  }
  if (url == imageUrl_) return;
  imageUrl_ = url;
  // The header alone, for the size; the view loads the pixels itself, at its
  // own size and off this thread.
  if (url.isEmpty()) {
    imageSize_ = QSize();
  } else if (page_ > 0) {
    imageSize_ = page_ <= pageSizes_.size() ? pageSizes_.at(page_ - 1) : QSize();
  } else {
    imageSize_ = QImageReader(path_).size();
  }
}

void DetailsPane::showCode() {
  const bool any = codeIndex_ < codeCount();
  text_ = any ? codes_.at(codeIndex_).text() : QString();
  const PayloadDetails details =
      any ? codeDetailsOf(text_, codes_.at(codeIndex_).format(), codes_.at(codeIndex_).gs1())
          : PayloadDetails{QString(), QList<PayloadField>()};
  type_ = details.type;
  hasSecrets_ = holdsSecret(details);
  link_ = any ? reviewLink(text_) : LinkReview();
  fields_->setFields(details.fields);
}

}  // namespace pelmaro
