#pragma once

#include <QObject>
#include <QString>

namespace pelmaro {

// What the user must see of a decoded link before it is opened: the full
// address cut around its host, so the host can be set apart, and what about it
// deserves a warning. Only web, e-mail and phone links may be opened at all.
struct LinkReview {
  Q_GADGET
  Q_PROPERTY(bool openable MEMBER openable CONSTANT)
  Q_PROPERTY(QString address MEMBER address CONSTANT)
  Q_PROPERTY(QString beforeHost MEMBER beforeHost CONSTANT)
  Q_PROPERTY(QString host MEMBER host CONSTANT)
  Q_PROPERTY(QString afterHost MEMBER afterHost CONSTANT)
  Q_PROPERTY(bool plainHttp MEMBER plainHttp CONSTANT)
  Q_PROPERTY(bool userInfo MEMBER userInfo CONSTANT)
  Q_PROPERTY(bool ipHost MEMBER ipHost CONSTANT)
  Q_PROPERTY(bool mixedScripts MEMBER mixedScripts CONSTANT)
  Q_PROPERTY(bool lookAlike MEMBER lookAlike CONSTANT)

 public:
  bool openable = false;
  // What is handed to the system: the link as read, or its plain (ASCII)
  // form when its host mixes alphabets or imitates a Latin one.
  QString address;
  // beforeHost + host + afterHost is the address as shown; for e-mail and
  // phone links "host" is the recipient or the number.
  QString beforeHost;
  QString host;
  QString afterHost;
  bool plainHttp = false;     // http without TLS
  bool userInfo = false;      // "user@" before the host, which reads like a site
  bool ipHost = false;        // a numeric address instead of a name
  bool mixedScripts = false;  // the host mixes alphabets; `host` is then its punycode
  bool lookAlike = false;     // it imitates a Latin host; `host` is then its punycode

  bool operator==(const LinkReview&) const = default;
};

// Reviews a decoded text as a link. A text that is not an http, https, mailto
// or tel address, or that does not parse as one, is not openable.
LinkReview reviewLink(const QString& text);

}  // namespace pelmaro
