// Links are opened only after the user has seen the whole address with its host
// set apart, and each reason for doubt is named.
#include <gtest/gtest.h>

#include <QUrl>

#include "logic/details/link_review.h"

namespace {

using pelmaro::reviewLink;

TEST(LinkReview, CutsTheAddressAroundItsHostAndNamesEachDoubt) {
  struct Case {
    const char* text;
    const char* before;
    const char* host;
    const char* after;
    bool plainHttp, userInfo, ipHost, mixedScripts;
  } cases[] = {
      {"https://example.com/a?b=c#d", "https://", "example.com", "/a?b=c#d", false, false, false,
       false},
      {"HTTPS://Example.COM", "https://", "example.com", "", false, false, false, false},
      {"http://example.com:8080/x", "http://", "example.com", ":8080/x", true, false, false, false},
      {"https://bank.example@evil.example/", "https://bank.example@", "evil.example", "/", false,
       true, false, false},
      {"http://192.168.0.1/admin", "http://", "192.168.0.1", "/admin", true, false, true, false},
      // A bare number is an IPv4 address too, shown as one.
      {"http://3232235521/", "http://", "192.168.0.1", "/", true, false, true, false},
      {"https://[2001:db8::1]/", "https://", "[2001:db8::1]", "/", false, false, true, false},
      // A Cyrillic "а" among Latin letters: shown in its plain form.
      {"https://\xd0\xb0pple.com/", "https://", "xn--pple-43d.com", "/", false, false, false, true},
      // One script only is a real name, shown as written.
      {"https://b\xc3\xbc\x63her.de", "https://", "b\xc3\xbc\x63her.de", "", false, false, false,
       false},
      {"mailto:someone@example.com?subject=Hi", "mailto:", "someone@example.com", "?subject=Hi",
       false, false, false, false},
      // A space in a mail's subject or body is as it reads.
      {"mailto:someone@example.com?subject=Order%20123&body=See%20you", "mailto:",
       "someone@example.com", "?subject=Order 123&body=See you", false, false, false, false},
      {"tel:+41446681800", "tel:", "+41446681800", "", false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const pelmaro::LinkReview r = reviewLink(QString::fromUtf8(c.text));
    ASSERT_TRUE(r.openable);
    EXPECT_EQ(r.beforeHost, QString::fromUtf8(c.before));
    EXPECT_EQ(r.host, QString::fromUtf8(c.host));
    EXPECT_EQ(r.afterHost, QString::fromUtf8(c.after));
    EXPECT_EQ(r.plainHttp, c.plainHttp);
    EXPECT_EQ(r.userInfo, c.userInfo);
    EXPECT_EQ(r.ipHost, c.ipHost);
    EXPECT_EQ(r.mixedScripts, c.mixedScripts);
    EXPECT_FALSE(r.address.isEmpty());
  }
}

TEST(LinkReview, OpensOnlyWebMailAndPhoneLinks) {
  for (const char* text :
       {"javascript:alert(1)", "file:///etc/passwd", "ftp://example.com/", "smb://host/share",
        "WIFI:S:x;;", "https://", "https://exa mple.com/", "https://example.com/\n/x",
        "mailto:", "just text", "",
        // Characters that change how the address reads, raw
        // or percent-encoded.
        "mailto:%E2%80%AEmoc.knab@evil.com", "mailto:a@b.c?body=%0Ax",
        // Only the plain space reads as itself.
        "mailto:a@b.c?subject=%C2%A0x", "mailto:a%20b@c.d", "https://example.com/\xe2\x80\x8b"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(reviewLink(QString::fromUtf8(text)).openable);
  }
}

// Hosts written so that they read as Latin ones are shown in their plain form
// with a warning: a look-alike, or mixed scripts where the top-level domain
// is Latin; honest names in other alphabets are not.
TEST(LinkReview, HostsThatImitateLatinOnesAreShownPlainAndNamed) {
  const struct {
    const char* host;
    bool flagged;
  } cases[] = {
      // One script throughout: only the look-alike rule sees these.
      {"\u0261oogle.com", true},                              // Latin small script g
      {"\u1d18aypal.com", true},                              // small capital P
      {"\u0430\u0440\u0440\u04cf\u0435.\u0440\u0444", true},  // аррӏе.рф, with the palochka
      {"\u0441\u043e\u0441\u043e.com", true},                 // сосо.com reads coco.com
      {"\u0455\u0441\u043e\u0440\u0435.net", true},           // ѕсоре.net reads scope.net
      {"\u03bf\u03ba.com", true},                             // Greek οκ.com reads ok.com
      {"\u043f\u0440\u0438\u043c\u0435\u0440.\u0440\u0444", false},  // пример.рф
      {"\u0440\u0443\u0441.\u0440\u0444", false},  // рус.рф, Russian under .рф
      {"\u044f\u043d\u0434\u0435\u043a\u0441.\u0440\u0444", false},  // яндекс.рф
      {"\u03b5\u03bb\u03bb\u03ac\u03b4\u03b1.\u03b5\u03bb", false},  // ελλάδα.ελ
      {"b\u00fccher.de", false},
      {"\u0131\u015f\u0131k.com.tr", false},  // Turkish dotless i
      {"\u4f8b\u3048.jp", false},             // Han and Hiragana, as Japanese is written
      {"\ud55c\uad6d\u4e2d.kr", false},       // Hangul and Han
      {"example.com", false},
  };
  for (const auto& c : cases) {
    const QString host = QString::fromUtf8(c.host);
    SCOPED_TRACE(host.toStdString());
    const pelmaro::LinkReview r = reviewLink("https://" + host + "/x");
    ASSERT_TRUE(r.openable);
    EXPECT_EQ(r.lookAlike || r.mixedScripts, c.flagged);
    // Qt itself shows a host in Unicode only under the top-level domains it
    // trusts to police their names; under others it is in its plain form
    // whatever it holds.
    if (c.flagged) {
      const QString plain = QString::fromLatin1(QUrl::toAce(host));
      EXPECT_EQ(r.host, plain);
      EXPECT_EQ(r.address, "https://" + plain + "/x");
    }
  }
}

TEST(LinkReview, HandsTheSystemThePlainFormOfAMixedHost) {
  EXPECT_EQ(reviewLink(QString::fromUtf8("https://\xd0\xb0pple.com/x")).address,
            QStringLiteral("https://xn--pple-43d.com/x"));
}

}  // namespace
