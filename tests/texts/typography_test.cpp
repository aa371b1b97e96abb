// Typographic rules of the texts: the characters that are easy to get wrong
// when texts are copied between editors.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <vector>

#include "all_texts.h"
#include "app/ambrel_locale.h"
#include "app/shell_strings.h"
#include "l10n/app_strings.h"

namespace {

using namespace Qt::StringLiterals;
using ambrel::AmbrelLocale;
using texts_test::codeOf;
using texts_test::NamedText;

constexpr QChar kEllipsis(0x2026);
constexpr QChar kEmDash(0x2014);
constexpr QChar kEnDash(0x2013);
constexpr QChar kRightQuote(0x2019);

struct LanguageTexts {
  AmbrelLocale locale;
  std::vector<NamedText> scanner;  // fixed, count and argument texts
  std::vector<NamedText> shell;    // fixed texts and the feedback label
};

std::vector<LanguageTexts> allTexts() {
  std::vector<LanguageTexts> all;
  for (AmbrelLocale locale : ambrel::kAllLocales) {
    const pelmaro::AppStrings& strings = pelmaro::appStringsFor(locale);
    LanguageTexts language{locale, texts_test::scannerFixedTexts(strings), {}};
    for (NamedText& t : texts_test::scannerCountTexts(strings)) language.scanner.push_back(t);
    for (const auto& t : texts_test::scannerArgumentTexts(strings)) {
      language.scanner.push_back({t.member, t.text});
    }
    const auto shell = ambrel::ambrelShellStringsFor(locale, u"example.com"_s);
    language.shell = texts_test::shellFixedTexts(shell);
    language.shell.push_back({"feedbackLabel", shell.feedbackLabel});
    all.push_back(std::move(language));
  }
  return all;
}

template <class Check>
void forEveryText(Check check) {
  for (const LanguageTexts& language : allTexts()) {
    for (const auto* group : {&language.scanner, &language.shell}) {
      for (const NamedText& t : *group) {
        SCOPED_TRACE(codeOf(language.locale) + " " + t.member);
        check(language.locale, t.text);
      }
    }
  }
}

TEST(Typography, SpacesAreOrdinarySingleAndInside) {
  forEveryText([](AmbrelLocale, const QString& text) {
    for (QChar c : text) {
      if (c.isSpace()) {
        EXPECT_EQ(c, QChar(u' ')) << "code point " << int(c.unicode());
      }
    }
    EXPECT_FALSE(text.contains(u"  "_s));
    EXPECT_EQ(text, text.trimmed());
  });
}

TEST(Typography, EllipsisIsOneCharacter) {
  forEveryText([](AmbrelLocale, const QString& text) { EXPECT_FALSE(text.contains(u"..."_s)); });
  for (AmbrelLocale locale : ambrel::kAllLocales) {
    const QString addFiles = pelmaro::appStringsFor(locale).addFiles();
    EXPECT_TRUE(addFiles.endsWith(kEllipsis)) << codeOf(locale);
    EXPECT_EQ(addFiles.count(kEllipsis), 1) << codeOf(locale);
  }
}

TEST(Typography, ScannerApostrophesAreTypographic) {
  for (const LanguageTexts& language : allTexts()) {
    for (const NamedText& t : language.scanner) {
      EXPECT_FALSE(t.text.contains(u'\'')) << codeOf(language.locale) << " " << t.member;
    }
  }
  const auto& fr = pelmaro::appStringsFor(AmbrelLocale::fr);
  EXPECT_TRUE(fr.infoText().contains(u"n\u2019est"_s));
  EXPECT_TRUE(fr.idleTitle().contains(u"d\u2019images"_s));
  EXPECT_TRUE(fr.idleSubtitle().contains(u"d\u2019écran"_s));
  EXPECT_TRUE(pelmaro::appStringsFor(AmbrelLocale::nl).idleSubtitle().contains(u"foto\u2019s"_s));
}

TEST(Typography, ShellApostrophesArePlain) {
  for (const LanguageTexts& language : allTexts()) {
    for (const NamedText& t : language.shell) {
      EXPECT_FALSE(t.text.contains(kRightQuote)) << codeOf(language.locale) << " " << t.member;
    }
  }
  EXPECT_EQ(ambrel::ambrelShellStringsFor(AmbrelLocale::fr, u"example.com"_s).interfaceLanguage,
            u"Langue de l'interface"_s);
  EXPECT_EQ(ambrel::ambrelShellStringsFor(AmbrelLocale::tr, u"example.com"_s).tagline,
            u"PC'niz için araçlar"_s);
}

TEST(Typography, WiFiIsSpelledOneWay) {
  // Any spelling of the word, with or without a hyphen of any kind.
  const QRegularExpression anyWiFi(u"wi[\\s\\-\u2010\u2011\u2012\u2013]?fi"_s,
                                   QRegularExpression::CaseInsensitiveOption);
  forEveryText([&](AmbrelLocale, const QString& text) {
    auto matches = anyWiFi.globalMatch(text);
    while (matches.hasNext()) EXPECT_EQ(matches.next().captured(), u"Wi-Fi"_s);
  });
  for (AmbrelLocale locale : ambrel::kAllLocales) {
    EXPECT_EQ(pelmaro::appStringsFor(locale).kindWifi(), u"Wi-Fi"_s) << codeOf(locale);
  }
}

TEST(Typography, DashesAreTheOnesEachLanguageUses) {
  // No spaced hyphen, figure dash, horizontal bar or minus sign stands in for a dash.
  forEveryText([](AmbrelLocale, const QString& text) {
    EXPECT_FALSE(text.contains(u" - "_s));
    for (char16_t c : {u'\u2012', u'\u2015', u'\u2212'}) EXPECT_FALSE(text.contains(QChar(c)));
  });
  // The en dash belongs to the Swedish subtitle alone; every other em dash is spaced,
  // except the Chinese pair.
  forEveryText([](AmbrelLocale locale, const QString& text) {
    if (locale != AmbrelLocale::sv) {
      EXPECT_FALSE(text.contains(kEnDash));
    }
    if (locale == AmbrelLocale::zh) return;
    for (qsizetype i = text.indexOf(kEmDash); i >= 0; i = text.indexOf(kEmDash, i + 1)) {
      EXPECT_EQ(text.mid(i - 1, 3), u" \u2014 "_s);
    }
  });
  for (AmbrelLocale locale : ambrel::kAllLocales) {
    const QString subtitle = pelmaro::appStringsFor(locale).idleSubtitle();
    SCOPED_TRACE(codeOf(locale));
    switch (locale) {
      case AmbrelLocale::sv:
        EXPECT_EQ(subtitle.count(u" \u2013 "_s), 1);
        EXPECT_FALSE(subtitle.contains(kEmDash));
        break;
      case AmbrelLocale::zh:
        EXPECT_EQ(subtitle.count(u"\u2014\u2014"_s), 1);
        EXPECT_EQ(subtitle.count(kEmDash), 2);
        break;
      case AmbrelLocale::ja:  // one sentence runs into the next, without a dash
        EXPECT_FALSE(subtitle.contains(kEmDash));
        break;
      default:
        EXPECT_EQ(subtitle.count(u" \u2014 "_s), 1);
        EXPECT_EQ(subtitle.count(kEmDash), 1);
    }
  }
}

TEST(Typography, ChineseAndJapaneseUseIdeographicPunctuation) {
  for (const LanguageTexts& language : allTexts()) {
    if (language.locale != AmbrelLocale::zh && language.locale != AmbrelLocale::ja) continue;
    for (const auto* group : {&language.scanner, &language.shell}) {
      for (const NamedText& t : *group) {
        if (t.member == "feedbackLabel") continue;  // the host name has its own full stops
        for (char16_t c : {u',', u'.', u':', u';'}) {
          EXPECT_FALSE(t.text.contains(QChar(c))) << codeOf(language.locale) << " " << t.member;
        }
      }
    }
  }
  const auto& zh = pelmaro::appStringsFor(AmbrelLocale::zh);
  EXPECT_TRUE(zh.infoText().contains(QChar(0xFF1A)));  // full-width colon
  EXPECT_TRUE(zh.infoText().contains(QChar(0xFF0C)));  // full-width comma
  EXPECT_TRUE(zh.infoText().contains(QChar(0x3001)));  // ideographic comma
  for (AmbrelLocale locale : {AmbrelLocale::zh, AmbrelLocale::ja}) {
    SCOPED_TRACE(codeOf(locale));
    const auto& strings = pelmaro::appStringsFor(locale);
    EXPECT_TRUE(strings.infoText().endsWith(QChar(0x3002)));
    EXPECT_TRUE(strings.idleSubtitle().endsWith(QChar(0x3002)));
    EXPECT_TRUE(
        ambrel::ambrelShellStringsFor(locale, u"example.com"_s).freeNotice.endsWith(QChar(0x3002)));
  }
}

}  // namespace
