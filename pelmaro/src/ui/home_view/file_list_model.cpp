#include "ui/home_view/file_list_model.h"

#include <QFileInfo>

#include "di/qrs_controller.h"
#include "logic/details/code_details.h"
#include "logic/details/shown_text.h"

namespace pelmaro {

namespace {

// A read file without the list of codes (an outcome made before that list
// existed) still holds the one code it was read from.
int codeCountOf(const ScanOutcome* outcome) {
  if (outcome == nullptr || !outcome->isSuccess()) return 0;
  return std::max<int>(1, static_cast<int>(outcome->codes().size()));
}

// The page of a document that the row's text comes from: the first page with
// a code, as the codes are in page order. 0 for an image.
int pageOf(const ScanOutcome* outcome) {
  if (outcome == nullptr || outcome->codes().isEmpty()) return 0;
  return outcome->codes().first().page();
}

QString kindLabel(const AppStrings& texts, QrContentKind kind) {
  switch (kind) {
    case QrContentKind::url:
      return texts.kindUrl();
    case QrContentKind::wifi:
      return texts.kindWifi();
    case QrContentKind::email:
      return texts.kindEmail();
    case QrContentKind::phone:
      return texts.kindPhone();
    case QrContentKind::text:
      break;
  }
  return texts.kindText();
}

using KindText = QString (AppStrings::*)() const;

struct TypeTag {
  QStringView type;
  KindText text;
};

// The tags of the types the payload readers give (see payload_details.h),
// the kinds of one purpose under one tag.
const TypeTag kTypeTags[] = {
    {u"url", &AppStrings::kindUrl},
    {u"wifi", &AppStrings::kindWifi},
    {u"email", &AppStrings::kindEmail},
    {u"phone", &AppStrings::kindPhone},
    {u"sms", &AppStrings::kindSms},
    {u"contact", &AppStrings::kindContact},
    {u"event", &AppStrings::kindEvent},
    {u"geo", &AppStrings::kindLocation},
    {u"otp", &AppStrings::kindOtp},
    {u"otp-migration", &AppStrings::kindOtp},
    {u"payment-epc", &AppStrings::kindPayment},
    {u"payment-swiss", &AppStrings::kindPayment},
    {u"product", &AppStrings::kindProduct},
    {u"gs1", &AppStrings::kindGs1},
    {u"boarding-pass", &AppStrings::kindBoardingPass},
};

// The tag of what the details pane reads the row's text as; where it reads
// plain text, that of the prefix's kind, so a Wi-Fi code without a network
// name is still tagged Wi-Fi. Empty for plain text.
QString kindTagOf(const AppStrings& texts, const ScanOutcome& outcome) {
  const QString type = codeDetailsOf(outcome).type;
  for (const TypeTag& tag : kTypeTags) {
    if (tag.type == type) return (texts.*tag.text)();
  }
  const QrContentKind kind = *outcome.kind();
  return kind == QrContentKind::text ? QString() : kindLabel(texts, kind);
}

// What the row says. `anyCode`: barcodes of other formats were read too, so
// "no QR code" would say less than is true. The failures without a text of
// their own are a plain failure here; the details pane names them.
QString failureText(const AppStrings& texts, ScanFailure failure, bool anyCode) {
  switch (failure) {
    case ScanFailure::noCode:
      return anyCode ? texts.statusNoCode() : texts.statusNoQr();
    case ScanFailure::unsupported:
      return texts.statusUnsupported();
    case ScanFailure::locked:
      return texts.statusLocked();
    case ScanFailure::broken:
      return texts.statusBroken();
    case ScanFailure::noPdfReader:
      return texts.statusPdfUnavailable();
    case ScanFailure::tooLong:
      return texts.statusTooLong();
    case ScanFailure::missing:
    case ScanFailure::tooLarge:
    case ScanFailure::outOfMemory:
    case ScanFailure::pathTooLong:
    case ScanFailure::other:
      break;
  }
  return texts.statusFailed();
}

// A QR code's tag is its kind; another format's names the format, which
// is not translated, and the kind only where it says more than "text".
QString tagOf(const AppStrings& texts, const ScanOutcome& outcome) {
  const QString kind = kindTagOf(texts, outcome);
  if (outcome.format() == CodeFormat::qr) return kind.isEmpty() ? texts.kindText() : kind;
  const QString format = codeFormatName(outcome.format());
  return kind.isEmpty() ? format : format + QStringLiteral(" · ") + kind;
}

}  // namespace

FileListModel::FileListModel(QrsController& controller,
                             const ambrel::TextSet<const AppStrings*>& texts, QObject* parent)
    : QAbstractListModel(parent),
      controller_(&controller),
      texts_(texts),
      shown_(controller.state()) {
  connect(&controller, &QrsController::stateChanged, this, &FileListModel::follow);
  connect(&controller, &QrsController::otherFormatsChanged, this, [this] {
    if (rowCount() > 0) Q_EMIT dataChanged(index(0), index(rowCount() - 1), {FailureTextRole});
  });
  connect(&texts, &ambrel::TextSetSignals::changed, this, [this] {
    if (rowCount() > 0) {
      Q_EMIT dataChanged(index(0), index(rowCount() - 1),
                         {KindLabelRole, FailureTextRole, CodeCountTextRole, PageTextRole});
    }
  });
}

QString FileListModel::pathAt(int row) const {
  return row >= 0 && row < rowCount() ? shown_.files().at(row) : QString();
}

QString FileListModel::failureTextOf(const AppStrings& texts, ScanFailure failure, bool anyCode) {
  return failureText(texts, failure, anyCode);
}

QString FileListModel::failureDetailOf(const AppStrings& texts, ScanFailure failure, bool anyCode) {
  switch (failure) {
    case ScanFailure::missing:
      return texts.failureMissing();
    case ScanFailure::tooLarge:
      return texts.failureTooLarge();
    case ScanFailure::outOfMemory:
      return texts.failureOutOfMemory();
    case ScanFailure::pathTooLong:
      return texts.failurePathTooLong();
    default:
      return failureTextOf(texts, failure, anyCode);
  }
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
      if (!outcome) return shown_.leftUnread(path) ? NotRead : NotScanned;
      return outcome->isSuccess() ? Read : Failed;
    case TextRole:
      return outcome && outcome->text() ? *outcome->text() : QString();
    case ShownTextRole:
      return outcome && outcome->text()
                 ? textWithoutSecrets(*outcome->text(), codeDetailsOf(*outcome))
                 : QString();
    case KindLabelRole:
      return outcome && outcome->kind() ? tagOf(*texts_.value(), *outcome) : QString();
    case CodeCountRole:
      return codeCountOf(outcome);
    case CodeCountTextRole:
      return codeCountOf(outcome) > 0 ? texts_.value()->codeCount(codeCountOf(outcome)) : QString();
    case PageTextRole:
      return pageOf(outcome) > 0 ? texts_.value()->pageNumber(pageOf(outcome)) : QString();
    case FailureTextRole:
      return outcome && outcome->failureKind()
                 ? failureText(*texts_.value(), *outcome->failureKind(),
                               controller_->otherFormats())
                 : QString();
    default:
      return {};
  }
}

QHash<int, QByteArray> FileListModel::roleNames() const {
  return {{PathRole, "path"},
          {FileNameRole, "fileName"},
          {RowStateRole, "rowState"},
          {TextRole, "text"},
          {ShownTextRole, "shownText"},
          {KindLabelRole, "kindLabel"},
          {FailureTextRole, "failureText"},
          {CodeCountRole, "codeCount"},
          {CodeCountTextRole, "codeCountText"},
          {PageTextRole, "pageText"}};
}

void FileListModel::follow() {
  const QrsState next = controller_->state();
  const QStringList& before = shown_.files();
  const QStringList& after = next.files();
  const qsizetype n = before.size();

  if (next.sharesFilesWith(shown_)) {
    // Same list: only outcomes (or the phase) changed.
    const bool outcomesChanged = !next.sharesOutcomesWith(shown_) || !next.sharesUnreadWith(shown_);
    shown_ = next;
    if (outcomesChanged && n > 0) Q_EMIT dataChanged(index(0), index(int(n - 1)));
    return;
  }

  const bool appended =
      after.size() >= n && std::equal(before.cbegin(), before.cend(), after.cbegin());
  if (appended) {
    const bool outcomesChanged = !next.sharesOutcomesWith(shown_) || !next.sharesUnreadWith(shown_);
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
