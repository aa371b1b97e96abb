// What QML reads of the text sets goes through Qt's meta-objects: every fixed
// text of a language's set is a property with the same value as its member,
// the count and argument texts are invokable, and the shell's record exposes
// its fields.
#include <gtest/gtest.h>

#include <QMetaProperty>
#include <QVariant>

#include "all_texts.h"
#include "app/ambrel_locale.h"
#include "app/shell_strings.h"
#include "l10n/app_strings.h"

namespace {

using namespace Qt::StringLiterals;
using ambrel::AmbrelLocale;

TEST(AppStringsMetaObject, EveryPropertyReadsItsLanguagesText) {
  for (AmbrelLocale locale : {AmbrelLocale::en, AmbrelLocale::ja}) {
    const pelmaro::AppStrings& texts = pelmaro::appStringsFor(locale);
    const QMetaObject& meta = pelmaro::AppStrings::staticMetaObject;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
      const QMetaProperty property = meta.property(i);
      SCOPED_TRACE(property.name());
      EXPECT_TRUE(property.isConstant());
      EXPECT_FALSE(property.read(&texts).toString().isEmpty());
    }
    EXPECT_EQ(texts.property("filesHeader").toString(), texts.filesHeader());
    EXPECT_EQ(texts.property("listNotSaved").toString(), texts.listNotSaved());
  }
}

TEST(AppStringsMetaObject, CountAndArgumentTextsAreInvokable) {
  auto& texts = const_cast<pelmaro::AppStrings&>(pelmaro::appStringsFor(AmbrelLocale::ru));
  QString text;
  ASSERT_TRUE(
      QMetaObject::invokeMethod(&texts, "filesLine", Q_RETURN_ARG(QString, text), Q_ARG(int, 22)));
  EXPECT_EQ(text, u"22 файла"_s);
  ASSERT_TRUE(
      QMetaObject::invokeMethod(&texts, "scanButton", Q_RETURN_ARG(QString, text), Q_ARG(int, 5)));
  EXPECT_EQ(text, u"Распознать (5)"_s);
  ASSERT_TRUE(QMetaObject::invokeMethod(&texts, "replaceQuestion", Q_RETURN_ARG(QString, text),
                                        Q_ARG(QString, u"codes.csv"_s)));
  EXPECT_EQ(text, u"Файл codes.csv уже существует. Заменить его?"_s);
}

TEST(ShellStringsMetaObject, FieldsAreProperties) {
  const ambrel::AmbrelShellStrings texts =
      ambrel::ambrelShellStringsFor(AmbrelLocale::ko, u"example.com"_s);
  const QMetaObject& meta = ambrel::AmbrelShellStrings::staticMetaObject;
  EXPECT_EQ(meta.propertyCount(), 8);
  EXPECT_EQ(meta.property(meta.indexOfProperty("feedbackLabel")).readOnGadget(&texts).toString(),
            u"example.com에서 피드백"_s);
}

}  // namespace
