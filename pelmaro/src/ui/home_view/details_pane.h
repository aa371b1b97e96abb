#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QUrl>

#include "app/text_set.h"
#include "l10n/app_strings.h"
#include "l10n/detail_texts.h"
#include "logic/details/link_review.h"
#include "logic/details/payload_details.h"
#include "logic/models/found_code.h"

namespace pelmaro {

class QrsController;

// The fields of what a code holds, labelled in the interface language.
class DetailFieldsModel : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the details pane")
  Q_PROPERTY(int count READ count NOTIFY countChanged)

 public:
  enum Roles {
    KeyRole = Qt::UserRole + 1,
    LabelRole,       // the field's name in the interface language
    ValueRole,       // the value as read, which Copy puts on the clipboard
    ShownValueRole,  // the value as shown: an IBAN in groups of four
    SecretRole,      // hidden until the user shows it
  };

  DetailFieldsModel(const ambrel::TextSet<const DetailTexts*>& texts, QObject* parent = nullptr);

  void setFields(QList<PayloadField> fields);
  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;
  int count() const { return rowCount(); }

 Q_SIGNALS:
  void countChanged();

 private:
  const ambrel::TextSet<const DetailTexts*>& texts_;
  QList<PayloadField> fields_;
};

// The pane beside the results: one listed file, what was read from it as
// typed fields, or why nothing was. It follows the list: a new outcome for the
// file shows at once, and the pane closes when the file leaves the list.
class DetailsPane : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by HomeScreen")
  Q_PROPERTY(bool open READ open NOTIFY changed)
  Q_PROPERTY(QString path READ path NOTIFY changed)
  Q_PROPERTY(QString fileName READ fileName NOTIFY changed)
  Q_PROPERTY(bool read READ read NOTIFY changed)
  Q_PROPERTY(QString text READ text NOTIFY changed)
  // Why nothing was read, in the interface language; empty when read or not
  // scanned yet.
  Q_PROPERTY(QString failureText READ failureText NOTIFY changed)
  // "wifi", "contact", ... as the payload readers name them; empty unless read.
  Q_PROPERTY(QString type READ type NOTIFY changed)
  // Some field is a password or key: the pane then does not repeat the text as
  // read, which holds it too.
  Q_PROPERTY(bool hasSecrets READ hasSecrets NOTIFY changed)
  Q_PROPERTY(pelmaro::LinkReview link READ link NOTIFY changed)
  Q_PROPERTY(pelmaro::DetailFieldsModel* fields READ fields CONSTANT)
  // The image, for the view that shows where each code is; its size as stored.
  // For a document, the page of the code shown (the first page when none
  // was read), at the size it was drawn for reading.
  Q_PROPERTY(bool hasImage READ hasImage NOTIFY changed)
  Q_PROPERTY(QUrl imageUrl READ imageUrl NOTIFY changed)
  Q_PROPERTY(QSize imageSize READ imageSize NOTIFY changed)
  // The codes read in the image; text, type, link and fields are those of the
  // code at codeIndex.
  Q_PROPERTY(int codeCount READ codeCount NOTIFY changed)
  Q_PROPERTY(int codeIndex READ codeIndex NOTIFY changed)
  // "Page 2" for a document's page shown; empty for an image.
  Q_PROPERTY(QString pageText READ pageText NOTIFY changed)
  Q_PROPERTY(pelmaro::DetailTexts* texts READ texts NOTIFY textsChanged)

 public:
  DetailsPane(QrsController& controller, const ambrel::TextSet<const DetailTexts*>& texts,
              const ambrel::TextSet<const AppStrings*>& appTexts, QObject* parent = nullptr);

  bool open() const { return !path_.isEmpty(); }
  const QString& path() const { return path_; }
  QString fileName() const;
  bool read() const { return read_; }
  const QString& failureText() const { return failureText_; }
  const QString& text() const { return text_; }
  const QString& type() const { return type_; }
  bool hasSecrets() const { return hasSecrets_; }
  const LinkReview& link() const { return link_; }
  DetailFieldsModel* fields() const { return fields_; }
  DetailTexts* texts() const;
  bool hasImage() const { return !imageUrl_.isEmpty(); }
  const QUrl& imageUrl() const { return imageUrl_; }
  QSize imageSize() const { return imageSize_; }
  int codeCount() const { return static_cast<int>(codes_.size()); }
  int codeIndex() const { return codeIndex_; }
  QString pageText() const;

  // Shows the code `index` of the file's codes.
  Q_INVOKABLE void selectCode(int index);
  // A code's four corners in the image's pixels; none when its place is not
  // known or it is on another page than the one shown.
  Q_INVOKABLE QList<QPointF> cornersOf(int index) const;

  // Shows the listed file `path`; a path that is not listed closes the pane.
  Q_INVOKABLE void show(const QString& path);
  Q_INVOKABLE void close();
  // Hands `address` to the system's handler when it is the reviewed address
  // of the code shown now, the one the user confirmed; nothing that is not
  // openable is ever handed over.
  Q_INVOKABLE bool openLink(const QString& address);

 Q_SIGNALS:
  void changed();
  void textsChanged();
  // The desktop did not open a confirmed link (no browser, or it refused).
  void linkNotOpened();

 private:
  void refresh();
  void showCode();
  // Points the image at the file, or at the page of the code shown.
  void showImage();

  QPointer<QrsController> controller_;
  const ambrel::TextSet<const DetailTexts*>& texts_;
  const ambrel::TextSet<const AppStrings*>& appTexts_;
  DetailFieldsModel* fields_;
  QString path_;
  QUrl imageUrl_;
  QSize imageSize_;
  bool shown_ = false;      // the file can be shown: read as an image or a document
  QList<QSize> pageSizes_;  // a document's pages as drawn for reading
  int page_ = 0;            // the document's page shown, from 1
  QList<FoundCode> codes_;
  int codeIndex_ = 0;
  QString text_;
  QString failureText_;
  bool read_ = false;
  QString type_;
  bool hasSecrets_ = false;
  LinkReview link_;
};

}  // namespace pelmaro
