// The QObjects through which QML shows the texts: one change signal per change
// of language, none for the same language, and bindings that follow it.
#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QVariant>
#include <memory>

#include "all_texts.h"
#include "ambrel_locale.h"
#include "app_strings_object.h"
#include "shell_strings_object.h"

namespace {

using namespace Qt::StringLiterals;
using ambrel::AmbrelLocale;

TEST(AppStringsObject, SignalsOnlyWhenTheLanguageChanges) {
  pelmaro::AppStringsObject strings(AmbrelLocale::en);
  QSignalSpy changed(&strings, &pelmaro::AppStringsObject::changed);

  strings.setLocale(AmbrelLocale::en);
  EXPECT_EQ(changed.count(), 0);
  EXPECT_EQ(strings.revision(), 0);

  strings.setLocale(AmbrelLocale::pl);
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(strings.locale(), AmbrelLocale::pl);
  EXPECT_EQ(strings.revision(), 1);
  EXPECT_EQ(strings.property("filesHeader").toString(), u"Obrazy"_s);
  EXPECT_EQ(strings.property("kindWifi").toString(), u"Wi-Fi"_s);

  strings.setLocale(AmbrelLocale::pl);
  EXPECT_EQ(changed.count(), 1);
}

TEST(AppStringsObject, CountTextsAreInvokable) {
  pelmaro::AppStringsObject strings(AmbrelLocale::ru);
  QString text;
  ASSERT_TRUE(QMetaObject::invokeMethod(&strings, "filesLine", Q_RETURN_ARG(QString, text),
                                        Q_ARG(int, 22)));
  EXPECT_EQ(text, u"Изображения: 22"_s);
  ASSERT_TRUE(QMetaObject::invokeMethod(&strings, "scanButton", Q_RETURN_ARG(QString, text),
                                        Q_ARG(int, 5)));
  EXPECT_EQ(text, u"Распознать (5)"_s);
}

TEST(AppStringsObject, QmlBindingsFollowTheLanguage) {
  QQmlEngine engine;
  pelmaro::AppStringsObject strings(AmbrelLocale::en);
  engine.rootContext()->setContextProperty(u"strings"_s, &strings);
  QQmlComponent component(&engine);
  component.setData(R"(import QtQml
QtObject {
  property string header: strings.filesHeader
  property string button: (strings.revision, strings.scanButton(3))
})",
                    QUrl());
  std::unique_ptr<QObject> item(component.create());
  ASSERT_TRUE(item) << component.errorString().toStdString();
  EXPECT_EQ(item->property("button").toString(), u"Decode 3 images"_s);

  strings.setLocale(AmbrelLocale::de);
  EXPECT_EQ(item->property("header").toString(), u"Bilder"_s);
  EXPECT_EQ(item->property("button").toString(), u"3 Bilder dekodieren"_s);
}

TEST(AmbrelShellStringsObject, SignalsOnlyWhenTheLanguageChanges) {
  ambrel::AmbrelShellStringsObject strings(u"example.com"_s, AmbrelLocale::en);
  QSignalSpy changed(&strings, &ambrel::AmbrelShellStringsObject::changed);
  EXPECT_EQ(strings.property("feedbackLabel").toString(), u"Feedback on example.com"_s);

  strings.setLocale(AmbrelLocale::en);
  EXPECT_EQ(changed.count(), 0);

  strings.setLocale(AmbrelLocale::ko);
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(strings.locale(), AmbrelLocale::ko);
  EXPECT_EQ(strings.property("tagline").toString(), u"PC를 위한 도구"_s);
  EXPECT_EQ(strings.property("feedbackLabel").toString(), u"example.com에서 피드백"_s);

  strings.setLocale(AmbrelLocale::ko);
  EXPECT_EQ(changed.count(), 1);
}

}  // namespace
