#pragma once

#include <QObject>
#include <QString>

#include "app/ambrel_locale.h"

namespace pelmaro {

// One language's texts of the details pane: what a read code holds, as typed
// fields, and the confirmation before a link is opened. Implementations hold
// no state; each language has one shared constant instance for the whole run.
// QML reads the fixed texts as properties; names of types and fields go
// through the invokables, keyed as the payload readers key them.
class DetailTexts : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString detailsTitle READ detailsTitle CONSTANT)
  Q_PROPERTY(QString closeDetails READ closeDetails CONSTANT)
  Q_PROPERTY(QString showSecret READ showSecret CONSTANT)
  Q_PROPERTY(QString hideSecret READ hideSecret CONSTANT)
  Q_PROPERTY(QString copyField READ copyField CONSTANT)
  Q_PROPERTY(QString openLink READ openLink CONSTANT)
  Q_PROPERTY(QString confirmOpenTitle READ confirmOpenTitle CONSTANT)
  Q_PROPERTY(QString confirmOpen READ confirmOpen CONSTANT)
  Q_PROPERTY(QString cancel READ cancel CONSTANT)
  Q_PROPERTY(QString warnPlainHttp READ warnPlainHttp CONSTANT)
  Q_PROPERTY(QString warnIpHost READ warnIpHost CONSTANT)
  Q_PROPERTY(QString warnLongAddress READ warnLongAddress CONSTANT)

 public:
  ~DetailTexts() override = default;

  virtual QString detailsTitle() const = 0;      // heading of the pane
  virtual QString closeDetails() const = 0;      // tooltip of the pane's close button
  virtual QString showSecret() const = 0;        // tooltip: show a hidden password or key
  virtual QString hideSecret() const = 0;        // tooltip: hide it again
  virtual QString copyField() const = 0;         // tooltip of a field's copy button
  virtual QString openLink() const = 0;          // the button that asks to open a link
  virtual QString confirmOpenTitle() const = 0;  // title of the confirmation
  virtual QString confirmOpen() const = 0;       // its button that opens
  virtual QString cancel() const = 0;            // its button that does not
  virtual QString warnPlainHttp() const = 0;     // the link is not encrypted
  virtual QString warnIpHost() const = 0;        // the host is a number, not a name
  virtual QString warnLongAddress() const = 0;   // the address does not fit the view
  // The part before "@" is not the site; `host` is the site that opens.
  Q_INVOKABLE virtual QString warnUserInfo(const QString& host) const = 0;
  // The host mixes alphabets; `asciiHost` is its punycode form.
  Q_INVOKABLE virtual QString warnMixedScripts(const QString& asciiHost) const = 0;
  // The host imitates a Latin one in letters of another kind; `asciiHost` is
  // its punycode form.
  Q_INVOKABLE virtual QString warnLookAlike(const QString& asciiHost) const = 0;
  // "wifi", "contact", ... as the payload readers name the types; the key
  // itself for one it does not know.
  Q_INVOKABLE virtual QString typeName(const QString& type) const = 0;
  // "ssid", "password", ... as the payload readers name the fields; the key
  // itself for one it does not know.
  Q_INVOKABLE virtual QString fieldLabel(const QString& key) const = 0;

 protected:
  DetailTexts() = default;
};

// The set of an interface language.
const DetailTexts& detailTextsFor(ambrel::AmbrelLocale locale);

}  // namespace pelmaro
