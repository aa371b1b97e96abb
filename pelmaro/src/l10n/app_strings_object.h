#pragma once

#include <QObject>
#include <QString>

#include "ambrel_locale.h"
#include "app_strings.h"

namespace pelmaro {

// The home screen's texts as QML sees them. Every property changes together
// when the language changes. QML cannot watch the result of an invokable, so a
// binding that formats a count names `revision` to be re-evaluated as well:
//   text: strings.revision, strings.scanButton(count)
class AppStringsObject : public QObject {
  Q_OBJECT
  Q_PROPERTY(int revision READ revision NOTIFY changed)
  Q_PROPERTY(QString filesHeader READ filesHeader NOTIFY changed)
  Q_PROPERTY(QString addFiles READ addFiles NOTIFY changed)
  Q_PROPERTY(QString clearList READ clearList NOTIFY changed)
  Q_PROPERTY(QString emptyFiles READ emptyFiles NOTIFY changed)
  Q_PROPERTY(QString remove READ remove NOTIFY changed)
  Q_PROPERTY(QString infoText READ infoText NOTIFY changed)
  Q_PROPERTY(QString idleTitle READ idleTitle NOTIFY changed)
  Q_PROPERTY(QString idleSubtitle READ idleSubtitle NOTIFY changed)
  Q_PROPERTY(QString kindUrl READ kindUrl NOTIFY changed)
  Q_PROPERTY(QString kindWifi READ kindWifi NOTIFY changed)
  Q_PROPERTY(QString kindEmail READ kindEmail NOTIFY changed)
  Q_PROPERTY(QString kindPhone READ kindPhone NOTIFY changed)
  Q_PROPERTY(QString kindText READ kindText NOTIFY changed)
  Q_PROPERTY(QString statusNoQr READ statusNoQr NOTIFY changed)
  Q_PROPERTY(QString statusUnsupported READ statusUnsupported NOTIFY changed)
  Q_PROPERTY(QString statusFailed READ statusFailed NOTIFY changed)
  Q_PROPERTY(QString copyText READ copyText NOTIFY changed)
  Q_PROPERTY(QString copied READ copied NOTIFY changed)
  Q_PROPERTY(QString listNotSaved READ listNotSaved NOTIFY changed)

 public:
  explicit AppStringsObject(ambrel::AmbrelLocale locale = ambrel::AmbrelLocale::en,
                            QObject* parent = nullptr);

  ambrel::AmbrelLocale locale() const { return locale_; }
  // Swaps the text set; emits changed() only when the language differs.
  void setLocale(ambrel::AmbrelLocale locale);

  // Counts the language changes, so bindings over the invokables re-run.
  int revision() const { return revision_; }
  const AppStrings& strings() const { return *strings_; }

  QString filesHeader() const { return strings_->filesHeader(); }
  QString addFiles() const { return strings_->addFiles(); }
  QString clearList() const { return strings_->clearList(); }
  QString emptyFiles() const { return strings_->emptyFiles(); }
  QString remove() const { return strings_->remove(); }
  QString infoText() const { return strings_->infoText(); }
  QString idleTitle() const { return strings_->idleTitle(); }
  QString idleSubtitle() const { return strings_->idleSubtitle(); }
  QString kindUrl() const { return strings_->kindUrl(); }
  QString kindWifi() const { return strings_->kindWifi(); }
  QString kindEmail() const { return strings_->kindEmail(); }
  QString kindPhone() const { return strings_->kindPhone(); }
  QString kindText() const { return strings_->kindText(); }
  QString statusNoQr() const { return strings_->statusNoQr(); }
  QString statusUnsupported() const { return strings_->statusUnsupported(); }
  QString statusFailed() const { return strings_->statusFailed(); }
  QString copyText() const { return strings_->copyText(); }
  QString copied() const { return strings_->copied(); }
  QString listNotSaved() const { return strings_->listNotSaved(); }

  Q_INVOKABLE QString filesLine(int fileCount) const { return strings_->filesLine(fileCount); }
  Q_INVOKABLE QString scanButton(int fileCount) const { return strings_->scanButton(fileCount); }

 signals:
  void changed();

 private:
  ambrel::AmbrelLocale locale_;
  const AppStrings* strings_;
  int revision_ = 0;
};

}  // namespace pelmaro
