#include "logic/details/link_review.h"

#include "logic/details/look_alike_host.h"

#include <QRegularExpression>
#include <QSet>
#include <QUrl>

namespace pelmaro {
namespace {

// Letters of more than one script in one host name: the classic look-alike
// ("аpple.com" with a Cyrillic а). Digits, dots and hyphens belong to none.
// Japanese, Chinese and Korean write with Han beside their own scripts, and
// with Latin, as the highly restrictive level of Unicode's security
// mechanisms (UTS #39) allows; only other mixes count.
bool mixesScripts(const QString& host) {
  QSet<QChar::Script> scripts;
  for (const QChar c : host) {
    if (!c.isLetter()) continue;
    const QChar::Script script = c.script();
    if (script == QChar::Script_Common || script == QChar::Script_Inherited) continue;
    scripts.insert(script);
  }
  if (scripts.size() <= 1) return false;
  using S = QChar::Script;
  const QSet<S> allowed[] = {
      {S::Script_Latin, S::Script_Han, S::Script_Hiragana, S::Script_Katakana},
      {S::Script_Latin, S::Script_Han, S::Script_Bopomofo},
      {S::Script_Latin, S::Script_Han, S::Script_Hangul}};
  for (const QSet<S>& set : allowed) {
    if (set.contains(scripts)) return false;
  }
  return true;
}

// Dotted IPv4, and the bare number or hex that browsers also take for one
// (http://3232235521/, http://0xC0A80001/). IPv6 hosts come in brackets.
bool isNumericHost(const QString& host) {
  static const QRegularExpression numeric(
      QStringLiteral("^((0x[0-9a-f]+|[0-9]+)\\.){0,3}(0x[0-9a-f]+|[0-9]+)\\.?$"),
      QRegularExpression::CaseInsensitiveOption);
  return numeric.match(host).hasMatch();
}

LinkReview reviewWeb(const QUrl& url, const QString& scheme) {
  LinkReview review;
  const QString shownHost = url.host(QUrl::FullyDecoded);
  if (shownHost.isEmpty()) return review;
  review.openable = true;
  review.plainHttp = scheme == QLatin1String("http");
  review.userInfo = !url.userInfo().isEmpty();
  review.mixedScripts = mixesScripts(shownHost);
  review.lookAlike = !review.mixedScripts && imitatesLatin(shownHost);
  const bool plainForm = review.mixedScripts || review.lookAlike;
  const bool bracketed = url.host(QUrl::FullyEncoded).contains(QLatin1Char(':'));
  review.ipHost = bracketed || isNumericHost(shownHost);
  review.host = plainForm ? QString::fromLatin1(QUrl::toAce(shownHost)) : shownHost;
  if (bracketed) review.host = QLatin1Char('[') + review.host + QLatin1Char(']');

  review.beforeHost = scheme + QStringLiteral("://");
  if (review.userInfo) review.beforeHost += url.userInfo() + QLatin1Char('@');
  if (url.port() >= 0) review.afterHost = QLatin1Char(':') + QString::number(url.port());
  review.afterHost += url.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::FullyEncoded);
  review.address = plainForm ? QString::fromLatin1(url.toEncoded()) : url.toString();
  return review;
}

LinkReview reviewRecipient(const QUrl& url, const QString& scheme) {
  LinkReview review;
  const QString recipient = url.path(QUrl::FullyDecoded);
  if (recipient.trimmed().isEmpty()) return review;
  review.openable = true;
  review.beforeHost = scheme + QLatin1Char(':');
  review.host = recipient;
  if (url.hasQuery()) review.afterHost = QLatin1Char('?') + url.query(QUrl::FullyDecoded);
  review.address = url.toString();
  return review;
}

// Line breaks, control and formatting characters (a right-to-left override,
// a zero-width space) and spaces other than the plain one would make the
// address read differently from what the handler is given. A plain space
// reads as itself, and is ordinary in a mail's subject ("Order 123"), so
// what follows the host may hold one; a host or scheme may not.
enum class Spaces { refused, plainAllowed };
bool hasHiddenCharacters(QStringView text, Spaces spaces = Spaces::refused) {
  for (const QChar c : text) {
    if (c == QLatin1Char(' ') && spaces == Spaces::plainAllowed) continue;
    if (c.isSpace() || c.category() == QChar::Other_Control ||
        c.category() == QChar::Other_Format) {
      return true;
    }
  }
  return false;
}

LinkReview checked(LinkReview review) {
  if (hasHiddenCharacters(review.beforeHost) || hasHiddenCharacters(review.host) ||
      hasHiddenCharacters(review.afterHost, Spaces::plainAllowed)) {
    return {};
  }
  return review;
}

}  // namespace

LinkReview reviewLink(const QString& text) {
  const QString trimmed = text.trimmed();
  if (hasHiddenCharacters(trimmed)) return {};
  const QUrl url(trimmed, QUrl::StrictMode);
  if (!url.isValid()) return {};
  const QString scheme = url.scheme().toLower();
  if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
    return checked(reviewWeb(url, scheme));
  }
  if (scheme == QLatin1String("mailto") || scheme == QLatin1String("tel")) {
    return checked(reviewRecipient(url, scheme));
  }
  return {};
}

}  // namespace pelmaro
