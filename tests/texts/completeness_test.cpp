// Every language defines every text, and the selection gives each language its
// own set.
#include <gtest/gtest.h>

#include <QString>
#include <set>

#include "all_texts.h"
#include "app/ambrel_locale.h"
#include "app/shell_strings.h"
#include "l10n/app_strings.h"

namespace {

using namespace Qt::StringLiterals;
using ambrel::AmbrelLocale;
using texts_test::codeOf;

TEST(Completeness, EveryScannerTextIsPresentInEveryLanguage) {
  for (AmbrelLocale locale : ambrel::kAllLocales) {
    const pelmaro::AppStrings& strings = pelmaro::appStringsFor(locale);
    for (const auto& [member, text] : texts_test::scannerFixedTexts(strings)) {
      EXPECT_FALSE(text.trimmed().isEmpty()) << codeOf(locale) << " " << member;
    }
    for (int n : {0, 1, 7, 1000}) {
      SCOPED_TRACE(codeOf(locale) + " n=" + std::to_string(n));
      EXPECT_TRUE(strings.filesLine(n).contains(QString::number(n)));
      EXPECT_TRUE(strings.scanButton(n).contains(QString::number(n)));
    }
    for (const auto& [member, text, argument] : texts_test::scannerArgumentTexts(strings)) {
      SCOPED_TRACE(codeOf(locale) + " " + member);
      EXPECT_EQ(text.count(argument), 1);
      EXPECT_FALSE(QString(text).remove(argument).trimmed().isEmpty());
      EXPECT_FALSE(QString(text).remove(argument).contains(u'%'));
    }
  }
}

TEST(Completeness, EveryShellTextIsPresentInEveryLanguage) {
  for (AmbrelLocale locale : ambrel::kAllLocales) {
    const auto strings = ambrel::ambrelShellStringsFor(locale, u"example.com"_s);
    for (const auto& [member, text] : texts_test::shellFixedTexts(strings)) {
      // The English about dialog has no free-use notice line.
      if (locale == AmbrelLocale::en && member == "freeNotice") {
        EXPECT_TRUE(text.isEmpty());
        continue;
      }
      EXPECT_FALSE(text.trimmed().isEmpty()) << codeOf(locale) << " " << member;
    }
    EXPECT_TRUE(strings.feedbackLabel.contains(u"example.com"_s)) << codeOf(locale);
    EXPECT_NE(strings.feedbackLabel, u"example.com"_s) << codeOf(locale);
  }
}

TEST(Completeness, EachLanguageHasItsOwnSet) {
  std::set<const pelmaro::AppStrings*> scannerSets;
  std::set<QString> shellTaglines;
  for (AmbrelLocale locale : ambrel::kAllLocales) {
    scannerSets.insert(&pelmaro::appStringsFor(locale));
    shellTaglines.insert(ambrel::ambrelShellStringsFor(locale, u"example.com"_s).tagline);
  }
  EXPECT_EQ(scannerSets.size(), ambrel::kAllLocales.size());
  EXPECT_EQ(shellTaglines.size(), ambrel::kAllLocales.size());
}

TEST(Completeness, SelectionIsStableAcrossCalls) {
  for (AmbrelLocale locale : ambrel::kAllLocales) {
    EXPECT_EQ(&pelmaro::appStringsFor(locale), &pelmaro::appStringsFor(locale));
  }
}

TEST(Completeness, UnknownLanguageFallsBackToEnglish) {
  const auto unknown = static_cast<AmbrelLocale>(99);
  EXPECT_EQ(&pelmaro::appStringsFor(unknown), &pelmaro::appStringsFor(AmbrelLocale::en));
  EXPECT_EQ(ambrel::ambrelShellStringsFor(unknown, u"example.com"_s),
            ambrel::ambrelShellStringsFor(AmbrelLocale::en, u"example.com"_s));
}

}  // namespace
