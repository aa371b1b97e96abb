#pragma once

#include <QObject>
#include <QString>

#include "ambrel_locale.h"
#include "shell_strings.h"

namespace ambrel {

// The window shell's texts as QML sees them; all properties change together
// when the language changes.
class AmbrelShellStringsObject : public QObject {
  Q_OBJECT
  Q_PROPERTY(int revision READ revision NOTIFY changed)
  Q_PROPERTY(QString switchToDark READ switchToDark NOTIFY changed)
  Q_PROPERTY(QString switchToSystem READ switchToSystem NOTIFY changed)
  Q_PROPERTY(QString switchToLight READ switchToLight NOTIFY changed)
  Q_PROPERTY(QString interfaceLanguage READ interfaceLanguage NOTIFY changed)
  Q_PROPERTY(QString aboutLabel READ aboutLabel NOTIFY changed)
  Q_PROPERTY(QString freeNotice READ freeNotice NOTIFY changed)
  Q_PROPERTY(QString tagline READ tagline NOTIFY changed)
  Q_PROPERTY(QString feedbackLabel READ feedbackLabel NOTIFY changed)

 public:
  // `websiteHost` is the host name of the application's website, which the
  // feedback label names.
  explicit AmbrelShellStringsObject(QString websiteHost, AmbrelLocale locale = AmbrelLocale::en,
                                    QObject* parent = nullptr);

  AmbrelLocale locale() const { return locale_; }
  // Swaps the text set; emits changed() only when the language differs.
  void setLocale(AmbrelLocale locale);

  // Counts the language changes.
  int revision() const { return revision_; }
  const AmbrelShellStrings& strings() const { return strings_; }

  QString switchToDark() const { return strings_.switchToDark; }
  QString switchToSystem() const { return strings_.switchToSystem; }
  QString switchToLight() const { return strings_.switchToLight; }
  QString interfaceLanguage() const { return strings_.interfaceLanguage; }
  QString aboutLabel() const { return strings_.aboutLabel; }
  QString freeNotice() const { return strings_.freeNotice; }
  QString tagline() const { return strings_.tagline; }
  QString feedbackLabel() const { return strings_.feedbackLabel; }

 signals:
  void changed();

 private:
  QString websiteHost_;
  AmbrelLocale locale_;
  AmbrelShellStrings strings_;
  int revision_ = 0;
};

}  // namespace ambrel
