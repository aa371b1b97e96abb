#pragma once

#include <QObject>
#include <QString>

#include "app/ambrel_locale.h"

namespace ambrel {

// One language's texts of the window shell.
struct AmbrelShellStrings {
  Q_GADGET
  Q_PROPERTY(QString switchToDark MEMBER switchToDark CONSTANT)
  Q_PROPERTY(QString switchToSystem MEMBER switchToSystem CONSTANT)
  Q_PROPERTY(QString switchToLight MEMBER switchToLight CONSTANT)
  Q_PROPERTY(QString interfaceLanguage MEMBER interfaceLanguage CONSTANT)
  Q_PROPERTY(QString aboutLabel MEMBER aboutLabel CONSTANT)
  Q_PROPERTY(QString freeNotice MEMBER freeNotice CONSTANT)
  Q_PROPERTY(QString tagline MEMBER tagline CONSTANT)
  Q_PROPERTY(QString feedbackLabel MEMBER feedbackLabel CONSTANT)

 public:
  QString switchToDark;       // appearance toggle while light is in force
  QString switchToSystem;     // appearance toggle while dark is in force
  QString switchToLight;      // appearance toggle while following the system
  QString interfaceLanguage;  // language menu button
  QString aboutLabel;         // about entry of the overflow menu
  QString freeNotice;         // last line of the about dialog
  QString tagline;            // after the brand, in the footer and the about dialog
  QString feedbackLabel;      // the footer's feedback link, with the website's host name

  bool operator==(const AmbrelShellStrings&) const = default;
};

// The shell's texts in `locale` (English for a language without a set), with the
// feedback label built around `websiteHost`.
AmbrelShellStrings ambrelShellStringsFor(AmbrelLocale locale, const QString& websiteHost);

// The host name of a website address made of scheme and host, such as
// "https://example.com" -> "example.com".
QString ambrelWebsiteHost(const QString& website);

}  // namespace ambrel
