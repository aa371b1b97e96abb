#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickItem>

#include "frame_test_support.h"
#include "ui/style/ambrel_style.h"
#include "ui/style/section_title.h"
#include "ui/theme/ambrel_theme.h"

namespace {

TEST(WidgetsTest, EmptyStateLoads) {
  QQmlEngine engine;
  engine.addImportPath("qrc:/qt/qml");
  auto made = frame_test::makeFromSource(engine,
                                         "import QtQuick\nimport Ambrel\nimport "
                                         "Ambrel.Style\nAmbrelEmptyState { width: 400; height: 300;"
                                         " icon: \"qr_code\"; title: \"T\"; subtitle: \"S\" }\n");
  ASSERT_TRUE(made.object) << made.errors.toStdString();
}

TEST(WidgetsTest, IconLoads) {
  QQmlEngine engine;
  engine.addImportPath("qrc:/qt/qml");
  for (const char* src :
       {"import QtQuick\nimport Ambrel\nimport Ambrel.Style\nAmbrelIcon { name: \"x\" }\n",
        "import QtQuick\nimport Ambrel\nimport Ambrel.Style\nItem { property string f: "
        "AmbrelStyle.iconFamily }\n",
        "import QtQuick\nimport Ambrel\nimport Ambrel.Style\nAmbrelLogo { size: 26 }\n"}) {
    auto made = frame_test::makeFromSource(engine, src);
    EXPECT_TRUE(made.object) << made.errors.toStdString();
  }
}

}  // namespace

namespace {

struct TitleCase {
  const char* title;
  const char* shown;
};

class SectionTitleTest : public testing::TestWithParam<TitleCase> {};

TEST_P(SectionTitleTest, UpperCasesWithoutRegardToTheLocale) {
  EXPECT_EQ(ambrel::ambrelSectionTitle(QString::fromUtf8(GetParam().title)),
            QString::fromUtf8(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(Table, SectionTitleTest,
                         testing::Values(TitleCase{"Bilder", "BILDER"}, TitleCase{"FILES", "FILES"},
                                         TitleCase{"images", "IMAGES"},
                                         TitleCase{"Straße", "STRASSE"},
                                         TitleCase{"Файлы", "ФАЙЛЫ"}, TitleCase{"画像", "画像"},
                                         TitleCase{"파일", "파일"}));

TEST(WidgetsTest, SectionHeaderElidesTheTitleAndKeepsTheTrailingWidth) {
  QQmlEngine engine;
  engine.addImportPath("qrc:/qt/qml");
  auto made = frame_test::makeFromSource(
      engine,
      "import QtQuick\nimport Ambrel\nimport Ambrel.Style\nAmbrelSectionHeader { width: 120;"
      " title: \"A very long section title that cannot fit\";"
      " trailing: Component { Rectangle { objectName: \"trail\"; implicitWidth: 80;"
      " implicitHeight: 20 } } }\n");
  ASSERT_TRUE(made.object) << made.errors.toStdString();
  frame_test::settle();
  auto* title = made.object->findChild<QQuickItem*>("sectionTitle");
  auto* trailing = made.object->findChild<QQuickItem*>("trail");
  ASSERT_NE(title, nullptr);
  ASSERT_NE(trailing, nullptr);
  EXPECT_EQ(trailing->width(), 80);
  EXPECT_TRUE(title->property("truncated").toBool());
  EXPECT_EQ(title->property("text").toString(),
            QStringLiteral("A VERY LONG SECTION TITLE THAT CANNOT FIT"));
}

TEST(WidgetsTest, LogoAndEmptyStateUseTheSchemeRoles) {
  QQmlEngine engine;
  engine.addImportPath("qrc:/qt/qml");
  ambrel::AmbrelStyle::of(engine).setDark(true);
  auto logo = frame_test::makeFromSource(
      engine, "import QtQuick\nimport Ambrel\nimport Ambrel.Style\nAmbrelLogo { size: 26 }\n");
  ASSERT_TRUE(logo.object) << logo.errors.toStdString();
  EXPECT_DOUBLE_EQ(logo.object->property("radius").toReal(), 0.28 * 26);
  EXPECT_EQ(logo.object->property("startColor").value<QColor>(),
            ambrel::AmbrelTheme::dark().primary);
  EXPECT_EQ(logo.object->property("endColor").value<QColor>(),
            ambrel::AmbrelTheme::dark().tertiary);

  auto empty = frame_test::makeFromSource(
      engine,
      "import QtQuick\nimport Ambrel\nimport Ambrel.Style\nAmbrelEmptyState { width: 400; height: "
      "300;"
      " icon: \"qr_code\"; title: \"Nothing yet\"; subtitle: \"Add images\" }\n");
  ASSERT_TRUE(empty.object) << empty.errors.toStdString();
  auto* icon = empty.object->findChild<QQuickItem*>("emptyIcon");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->property("size").toReal(), 56);
  EXPECT_EQ(icon->property("color").value<QColor>(), ambrel::AmbrelTheme::dark().outline);
  EXPECT_EQ(
      empty.object->findChild<QQuickItem*>("emptySubtitle")->property("color").value<QColor>(),
      ambrel::AmbrelTheme::dark().outline);
}

}  // namespace

namespace {

struct TextScaleCase {
  qreal points;  // the system font's size in points, or
  int pixels;    // in pixels
  qreal dpi;
  qreal scale;
};

class TextScaleTest : public testing::TestWithParam<TextScaleCase> {};

TEST_P(TextScaleTest, FollowsTheSystemFontWithinItsBounds) {
  const TextScaleCase& c = GetParam();
  QFont font;
  if (c.pixels > 0) {
    font.setPixelSize(c.pixels);
  } else {
    font.setPointSizeF(c.points);
  }
  EXPECT_NEAR(ambrel::ambrelTextScale(font, c.dpi), c.scale, 0.001);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TextScaleTest,
    testing::Values(TextScaleCase{9, 0, 96, 1.0},            // Windows and Qt's own default
                    TextScaleCase{13.5, 0, 96, 1.5},         // "make text bigger" to 150 %
                    TextScaleCase{9, 0, 144, 1.5},           // the same size at a higher dpi
                    TextScaleCase{11, 0, 96, 14.6667 / 12},  // a desktop's larger default
                    TextScaleCase{7, 0, 96, 1.0},            // smaller never shrinks the layout
                    TextScaleCase{40, 0, 96, 2.0},           // bounded
                    TextScaleCase{0, 18, 96, 1.5},           // a font given in pixels
                    TextScaleCase{9, 0, 0, 1.0}));           // no dpi known: the usual 96

struct ShortcutCase {
  const char* standardKey;
  const char* text;
};

class ShortcutTextTest : public testing::TestWithParam<ShortcutCase> {};

TEST_P(ShortcutTextTest, WritesThePlatformsFirstBinding) {
  QQmlEngine engine;
  auto& style = ambrel::AmbrelStyle::of(engine);
  EXPECT_EQ(style.standardShortcutText(QString::fromLatin1(GetParam().standardKey)),
            QString::fromLatin1(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Table, ShortcutTextTest,
                         testing::Values(ShortcutCase{"Open", "Ctrl+O"},
                                         ShortcutCase{"Copy", "Ctrl+C"},
                                         ShortcutCase{"Delete", "Del"},
                                         ShortcutCase{"NoSuchKey", ""}),
                         [](const testing::TestParamInfo<ShortcutCase>& info) {
                           return std::string(info.param.standardKey);
                         });

TEST(WidgetsTest, ShortcutTextWritesAPortableSequenceNatively) {
  QQmlEngine engine;
  auto& style = ambrel::AmbrelStyle::of(engine);
  EXPECT_EQ(style.shortcutText(QStringLiteral("Ctrl+Enter")), QStringLiteral("Ctrl+Enter"));
  EXPECT_EQ(style.shortcutText(QStringLiteral("Ctrl+Return")), QStringLiteral("Ctrl+Return"));
}

}  // namespace
