#pragma once

#include <QObject>
#include <QString>

#include "app/ambrel_locale.h"

namespace ambrel {

// Texts of standard controls that Qt's own translations do not carry (or carry
// only for some languages), in every interface language.
struct ToolkitLabels {
  Q_GADGET
  Q_PROPERTY(QString showMenu MEMBER showMenu CONSTANT)
  Q_PROPERTY(QString viewLicences MEMBER viewLicences CONSTANT)
  Q_PROPERTY(QString close MEMBER close CONSTANT)
  Q_PROPERTY(QString licences MEMBER licences CONSTANT)

 public:
  QString showMenu;      // tooltip of the overflow menu button
  QString viewLicences;  // the about dialog's button to the licences page
  QString close;         // the about dialog's close button, when Qt has no translation
  QString licences;      // title of the licences page

  bool operator==(const ToolkitLabels&) const = default;
};

ToolkitLabels ambrelToolkitLabelsFor(AmbrelLocale locale);

// The close button's text: Qt's own translation of "Close" when the installed
// translators have one for `locale`, else the table's.
QString ambrelCloseLabel(AmbrelLocale locale);

}  // namespace ambrel
