// Which form each count takes, language by language, and the exact texts for a
// representative set of counts.
#include <gtest/gtest.h>

#include <QString>
#include <array>
#include <vector>

#include "all_texts.h"
#include "app/ambrel_locale.h"
#include "l10n/app_strings.h"

namespace {

using namespace Qt::StringLiterals;
using ambrel::AmbrelLocale;
using pelmaro::appStringsFor;
using texts_test::codeOf;

enum class Rule { none, exactlyOne, atMostOne, russian, polish, czech };

// The form a count takes under each rule, as an index into the language's
// forms: singular 0 / plural 1, or one 0 / few 1 / many 2.
struct CountCase {
  int n;
  int exactlyOne;
  int atMostOne;
  int russian;
  int polish;
  int czech;
};

constexpr int kSingular = 0, kPlural = 1;
constexpr int kOne = 0, kFew = 1, kMany = 2;

constexpr std::array<CountCase, 14> kCounts{{
    // CLDR's rules for whole numbers: Polish takes one for 1 alone, Czech few
    // for 2 to 4 alone.
    {0, kPlural, kSingular, kMany, kMany, kMany},
    {1, kSingular, kSingular, kOne, kOne, kOne},
    {2, kPlural, kPlural, kFew, kFew, kFew},
    {4, kPlural, kPlural, kFew, kFew, kFew},
    {5, kPlural, kPlural, kMany, kMany, kMany},
    {11, kPlural, kPlural, kMany, kMany, kMany},
    {12, kPlural, kPlural, kMany, kMany, kMany},
    {14, kPlural, kPlural, kMany, kMany, kMany},
    {21, kPlural, kPlural, kOne, kMany, kMany},
    {22, kPlural, kPlural, kFew, kFew, kMany},
    {104, kPlural, kPlural, kFew, kFew, kMany},
    {111, kPlural, kPlural, kMany, kMany, kMany},
    {112, kPlural, kPlural, kMany, kMany, kMany},
    {1000, kPlural, kPlural, kMany, kMany, kMany},
}};

int formIndex(Rule rule, const CountCase& c) {
  switch (rule) {
    case Rule::none:
      return 0;
    case Rule::exactlyOne:
      return c.exactlyOne;
    case Rule::atMostOne:
      return c.atMostOne;
    case Rule::russian:
      return c.russian;
    case Rule::polish:
      return c.polish;
    case Rule::czech:
      return c.czech;
  }
  return 0;
}

// A count text's forms; "%1" stands for the count.
struct CountText {
  Rule rule;
  std::vector<QString> forms;
};

struct LanguageForms {
  AmbrelLocale locale;
  CountText filesLine;
  CountText scanButton;
  CountText codeCount;
};

const std::vector<LanguageForms>& allLanguageForms() {
  static const std::vector<LanguageForms> forms{
      {AmbrelLocale::en,
       {Rule::exactlyOne, {u"1 file"_s, u"%1 files"_s}},
       {Rule::exactlyOne, {u"Decode 1 file"_s, u"Decode %1 files"_s}},
       {Rule::exactlyOne, {u"1 code"_s, u"%1 codes"_s}}},
      {AmbrelLocale::ru,
       {Rule::russian, {u"%1 файл"_s, u"%1 файла"_s, u"%1 файлов"_s}},
       {Rule::none, {u"Распознать (%1)"_s}},
       {Rule::russian, {u"%1 код"_s, u"%1 кода"_s, u"%1 кодов"_s}}},
      {AmbrelLocale::id,
       {Rule::none, {u"%1 file"_s}},
       {Rule::none, {u"Pindai %1 file"_s}},
       {Rule::none, {u"%1 kode"_s}}},
      {AmbrelLocale::cs,
       {Rule::czech, {u"%1 soubor"_s, u"%1 soubory"_s, u"%1 souborů"_s}},
       {Rule::none, {u"Dekódovat (%1)"_s}},
       {Rule::czech, {u"%1 kód"_s, u"%1 kódy"_s, u"%1 kódů"_s}}},
      {AmbrelLocale::de,
       {Rule::exactlyOne, {u"1 Datei"_s, u"%1 Dateien"_s}},
       {Rule::exactlyOne, {u"1 Datei dekodieren"_s, u"%1 Dateien dekodieren"_s}},
       {Rule::exactlyOne, {u"1 Code"_s, u"%1 Codes"_s}}},
      {AmbrelLocale::es,
       {Rule::exactlyOne, {u"1 archivo"_s, u"%1 archivos"_s}},
       {Rule::exactlyOne, {u"Decodificar 1 archivo"_s, u"Decodificar %1 archivos"_s}},
       {Rule::exactlyOne, {u"1 código"_s, u"%1 códigos"_s}}},
      {AmbrelLocale::fr,
       {Rule::atMostOne, {u"%1 fichier"_s, u"%1 fichiers"_s}},
       {Rule::atMostOne, {u"Décoder %1 fichier"_s, u"Décoder %1 fichiers"_s}},
       {Rule::atMostOne, {u"%1 code"_s, u"%1 codes"_s}}},
      {AmbrelLocale::it,
       {Rule::none, {u"%1 file"_s}},  // the Italian "file" does not change in the plural
       {Rule::none, {u"Decodifica %1 file"_s}},
       {Rule::exactlyOne, {u"1 codice"_s, u"%1 codici"_s}}},
      {AmbrelLocale::nl,
       {Rule::exactlyOne, {u"1 bestand"_s, u"%1 bestanden"_s}},
       {Rule::exactlyOne, {u"1 bestand decoderen"_s, u"%1 bestanden decoderen"_s}},
       {Rule::exactlyOne, {u"1 code"_s, u"%1 codes"_s}}},
      {AmbrelLocale::pl,
       {Rule::polish, {u"%1 plik"_s, u"%1 pliki"_s, u"%1 plików"_s}},
       {Rule::none, {u"Odczytaj (%1)"_s}},
       {Rule::polish, {u"%1 kod"_s, u"%1 kody"_s, u"%1 kodów"_s}}},
      {AmbrelLocale::pt,
       {Rule::exactlyOne, {u"1 arquivo"_s, u"%1 arquivos"_s}},
       {Rule::exactlyOne, {u"Decodificar 1 arquivo"_s, u"Decodificar %1 arquivos"_s}},
       {Rule::exactlyOne, {u"1 código"_s, u"%1 códigos"_s}}},
      {AmbrelLocale::sv,
       {Rule::exactlyOne, {u"1 fil"_s, u"%1 filer"_s}},
       {Rule::exactlyOne, {u"Avkoda 1 fil"_s, u"Avkoda %1 filer"_s}},
       {Rule::exactlyOne, {u"1 kod"_s, u"%1 koder"_s}}},
      {AmbrelLocale::tr,
       {Rule::none, {u"%1 dosya"_s}},
       {Rule::none, {u"%1 dosyayı çöz"_s}},
       {Rule::none, {u"%1 kod"_s}}},
      {AmbrelLocale::zh,
       {Rule::none, {u"%1 个文件"_s}},
       {Rule::none, {u"解码 %1 个文件"_s}},
       {Rule::none, {u"%1 个二维码"_s}}},
      {AmbrelLocale::ja,
       {Rule::none, {u"%1 個のファイル"_s}},
       {Rule::none, {u"%1 個のファイルをデコード"_s}},
       {Rule::none, {u"%1 個のコード"_s}}},
      {AmbrelLocale::ko,
       {Rule::none, {u"파일 %1개"_s}},
       {Rule::none, {u"파일 %1개 디코딩"_s}},
       {Rule::none, {u"코드 %1개"_s}}},
  };
  return forms;
}

QString expected(const CountText& text, const CountCase& c) {
  // QString::arg without %L writes plain digits, with no grouping.
  return text.forms.at(static_cast<std::size_t>(formIndex(text.rule, c))).arg(c.n);
}

TEST(PluralForms, TableCoversEveryLanguage) {
  ASSERT_EQ(allLanguageForms().size(), ambrel::kAllLocales.size());
  for (std::size_t i = 0; i < ambrel::kAllLocales.size(); ++i) {
    EXPECT_EQ(allLanguageForms()[i].locale, ambrel::kAllLocales[i]);
  }
}

TEST(PluralForms, EveryCountTakesItsLanguagesForm) {
  for (const LanguageForms& language : allLanguageForms()) {
    const pelmaro::AppStrings& strings = appStringsFor(language.locale);
    for (const CountCase& c : kCounts) {
      SCOPED_TRACE(codeOf(language.locale) + " n=" + std::to_string(c.n));
      EXPECT_EQ(strings.filesLine(c.n), expected(language.filesLine, c));
      EXPECT_EQ(strings.scanButton(c.n), expected(language.scanButton, c));
      EXPECT_EQ(strings.codeCount(c.n), expected(language.codeCount, c));
    }
  }
}

struct ExactCase {
  AmbrelLocale locale;
  int n;
  QString filesLine;
  QString scanButton;
  QString codeCount;
};

TEST(PluralForms, RepresentativeTextsReadExactly) {
  const std::vector<ExactCase> cases{
      {AmbrelLocale::en, 0, u"0 files"_s, u"Decode 0 files"_s, u"0 codes"_s},
      {AmbrelLocale::en, 1, u"1 file"_s, u"Decode 1 file"_s, u"1 code"_s},
      {AmbrelLocale::en, 1000, u"1000 files"_s, u"Decode 1000 files"_s, u"1000 codes"_s},
      {AmbrelLocale::fr, 0, u"0 fichier"_s, u"Décoder 0 fichier"_s, u"0 code"_s},
      {AmbrelLocale::fr, 1, u"1 fichier"_s, u"Décoder 1 fichier"_s, u"1 code"_s},
      {AmbrelLocale::fr, 2, u"2 fichiers"_s, u"Décoder 2 fichiers"_s, u"2 codes"_s},
      {AmbrelLocale::ru, 0, u"0 файлов"_s, u"Распознать (0)"_s, u"0 кодов"_s},
      {AmbrelLocale::ru, 21, u"21 файл"_s, u"Распознать (21)"_s, u"21 код"_s},
      {AmbrelLocale::ru, 104, u"104 файла"_s, u"Распознать (104)"_s, u"104 кода"_s},
      {AmbrelLocale::ru, 111, u"111 файлов"_s, u"Распознать (111)"_s, u"111 кодов"_s},
      {AmbrelLocale::cs, 0, u"0 souborů"_s, u"Dekódovat (0)"_s, u"0 kódů"_s},
      {AmbrelLocale::pl, 1, u"1 plik"_s, u"Odczytaj (1)"_s, u"1 kod"_s},
      {AmbrelLocale::pl, 4, u"4 pliki"_s, u"Odczytaj (4)"_s, u"4 kody"_s},
      {AmbrelLocale::pl, 112, u"112 plików"_s, u"Odczytaj (112)"_s, u"112 kodów"_s},
      {AmbrelLocale::pl, 21, u"21 plików"_s, u"Odczytaj (21)"_s, u"21 kodów"_s},
      {AmbrelLocale::pl, 22, u"22 pliki"_s, u"Odczytaj (22)"_s, u"22 kody"_s},
      {AmbrelLocale::cs, 21, u"21 souborů"_s, u"Dekódovat (21)"_s, u"21 kódů"_s},
      {AmbrelLocale::cs, 22, u"22 souborů"_s, u"Dekódovat (22)"_s, u"22 kódů"_s},
      {AmbrelLocale::de, 1, u"1 Datei"_s, u"1 Datei dekodieren"_s, u"1 Code"_s},
      {AmbrelLocale::de, 2, u"2 Dateien"_s, u"2 Dateien dekodieren"_s, u"2 Codes"_s},
      {AmbrelLocale::sv, 0, u"0 filer"_s, u"Avkoda 0 filer"_s, u"0 koder"_s},
      {AmbrelLocale::ko, 0, u"파일 0개"_s, u"파일 0개 디코딩"_s, u"코드 0개"_s},
      {AmbrelLocale::ko, 7, u"파일 7개"_s, u"파일 7개 디코딩"_s, u"코드 7개"_s},
      {AmbrelLocale::ja, 7, u"7 個のファイル"_s, u"7 個のファイルをデコード"_s, u"7 個のコード"_s},
      {AmbrelLocale::zh, 3, u"3 个文件"_s, u"解码 3 个文件"_s, u"3 个二维码"_s},
      {AmbrelLocale::tr, 1, u"1 dosya"_s, u"1 dosyayı çöz"_s, u"1 kod"_s},
      {AmbrelLocale::id, 12, u"12 file"_s, u"Pindai 12 file"_s, u"12 kode"_s},
  };
  for (const ExactCase& c : cases) {
    SCOPED_TRACE(codeOf(c.locale) + " n=" + std::to_string(c.n));
    EXPECT_EQ(appStringsFor(c.locale).filesLine(c.n), c.filesLine);
    EXPECT_EQ(appStringsFor(c.locale).scanButton(c.n), c.scanButton);
    EXPECT_EQ(appStringsFor(c.locale).codeCount(c.n), c.codeCount);
  }
}

}  // namespace
