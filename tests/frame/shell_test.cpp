#include <gtest/gtest.h>

#include <QScreen>

#include <QDate>
#include <QQuickItem>
#include <QtTest/QAbstractItemModelTester>

#include "app/ambrel_context.h"
#include "app/licence_model.h"
#include "app/window_placement.h"
#include "frame_test_support.h"
#include "ui/style/ambrel_style.h"
#include "ui/theme/ambrel_theme.h"

namespace {

using frame_test::StartedFrame;

QString text(const StartedFrame& frame, const char* name, const char* property = "text") {
  QObject* object = frame.find(QString::fromLatin1(name));
  return object ? object->property(property).toString() : QStringLiteral("<missing %1>").arg(name);
}

void emitSignal(QObject* object, const char* signal) {
  ASSERT_NE(object, nullptr);
  ASSERT_TRUE(QMetaObject::invokeMethod(object, signal));
  frame_test::settle();
}

TEST(ShellTest, StartsInTheWindowWithTheAppSpecShape) {
  StartedFrame frame;
  ASSERT_TRUE(frame.result.started) << frame.result.error.toStdString();
  // The first size, where the screen has room for it with a title bar and
  // borders; the headless screen is smaller, and the window is laid in it.
  const QRect screen = frame.window->screen()->availableGeometry();
  const QSize room = screen.size().shrunkBy(ambrel::kUsualFrame);
  EXPECT_EQ(frame.window->size(), QSize(1100, 760).boundedTo(room).expandedTo(QSize(680, 480)));
  EXPECT_TRUE(screen.contains(frame.window->geometry())) << frame.window->geometry().y();
  EXPECT_EQ(frame.window->minimumSize(), QSize(680, 480));
  // Still a top-level window with a frame and a taskbar button.
  EXPECT_EQ(frame.window->flags() & Qt::WindowType_Mask, Qt::Window);
  EXPECT_EQ(frame.window->title(), QStringLiteral("Pelmaro"));
  EXPECT_EQ(text(frame, "title"), QStringLiteral("Pelmaro"));
  EXPECT_EQ(text(frame, "versionLabel"), QStringLiteral("v0.1.0"));
}

TEST(ShellTest, TitleIsWholeWhenThereIsRoomAndGivesWayFirstWhenNot) {
  StartedFrame frame;
  ASSERT_TRUE(frame.result.started);
  auto* title = qobject_cast<QQuickItem*>(frame.find("title"));
  ASSERT_NE(title, nullptr);
  EXPECT_FALSE(title->property("truncated").toBool());

  frame.window->resize(300, 480);
  frame_test::settle();
  EXPECT_TRUE(title->property("truncated").toBool());
  // Everything else in the header still fits in the window.
  for (const char* name : {"versionLabel", "themeToggle", "languageButton"}) {
    auto* item = qobject_cast<QQuickItem*>(frame.find(name));
    ASSERT_NE(item, nullptr) << name;
    const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    EXPECT_LE(r.right(), 300.0) << name;
  }
}

TEST(ShellTest, ToggleCyclesWithIconTooltipAndAccessibleName) {
  StartedFrame frame;
  ASSERT_TRUE(frame.result.started) << frame.result.error.toStdString();
  QObject* toggle = frame.find(QStringLiteral("themeToggle"));
  ASSERT_NE(toggle, nullptr);

  struct Step {
    const char* mode;
    const char* icon;
    const char* tooltip;
    bool dark;
  };
  const bool systemDark = frame.context().systemDark();
  const Step cycle[] = {{"system", "light_mode", "Switch to light", systemDark},
                        {"light", "dark_mode", "Switch to dark", false},
                        {"dark", "brightness_auto", "Switch to system", true},
                        {"system", "light_mode", "Switch to light", systemDark}};
  for (const Step& step : cycle) {
    SCOPED_TRACE(step.mode);
    if (&step != &cycle[0]) emitSignal(toggle, "clicked");
    EXPECT_EQ(frame.context().themeMode(), QLatin1String(step.mode));
    EXPECT_EQ(toggle->property("iconName").toString(), QLatin1String(step.icon));
    EXPECT_EQ(frame.eval(toggle, QStringLiteral("toolTipText")).toString(),
              QLatin1String(step.tooltip));
    EXPECT_EQ(frame.eval(toggle, QStringLiteral("Accessible.name")).toString(),
              QLatin1String(step.tooltip));
    EXPECT_EQ(ambrel::AmbrelStyle::of(*frame.engine).dark(), step.dark);
  }
  frame.flushSettings();
  EXPECT_TRUE(frame.settingsText().contains("\"themeMode\": \"system\""));
}

TEST(ShellTest, DarkModeDrawsWithTheDarkScheme) {
  StartedFrame frame;
  ASSERT_TRUE(frame.result.started);
  frame.context().toggleThemeMode();  // light
  frame.context().toggleThemeMode();  // dark
  frame_test::settle();
  const ambrel::AmbrelThemeData& colors = ambrel::AmbrelStyle::of(*frame.engine).colors();
  EXPECT_EQ(colors.pageBackground, ambrel::AmbrelTheme::dark().pageBackground);
  EXPECT_EQ(colors.primary, ambrel::AmbrelTheme::dark().primary);
  // What the QML reads, through the typed value.
  EXPECT_EQ(
      frame.eval(frame.result.root, QStringLiteral("AmbrelStyle.colors.primary")).value<QColor>(),
      ambrel::AmbrelTheme::dark().primary);
}

TEST(ShellTest, IconButtonsAnnounceTheirTooltips) {
  StartedFrame frame;
  ASSERT_TRUE(frame.result.started);
  for (const char* name : {"themeToggle", "languageButton", "overflowButton"}) {
    SCOPED_TRACE(name);
    QObject* button = frame.find(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr);
    const QString tooltip = frame.eval(button, QStringLiteral("toolTipText")).toString();
    EXPECT_FALSE(tooltip.isEmpty());
    EXPECT_EQ(frame.eval(button, QStringLiteral("Accessible.name")).toString(), tooltip);
  }
  EXPECT_EQ(frame.eval(frame.find(QStringLiteral("languageButton")), "toolTipText").toString(),
            QStringLiteral("Interface language"));
  EXPECT_TRUE(frame.eval(frame.find(QStringLiteral("logo")), "Accessible.ignored").toBool());
}

QObject* menuItem(QObject* menu, int index) {
  QQuickItem* item = nullptr;
  QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, index));
  return item;
}

TEST(ShellTest, LanguageMenuListsEveryLanguageWithOneCheckMark) {
  StartedFrame frame(QStringLiteral("ru"));
  ASSERT_TRUE(frame.result.started);
  QObject* menu = frame.find(QStringLiteral("languageMenu"));
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->property("count").toInt(), 16);
  const char* names[] = {"English",    "Русский", "Bahasa Indonesia", "Čeština",
                         "Deutsch",    "Español", "Français",         "Italiano",
                         "Nederlands", "Polski",  "Português",        "Svenska",
                         "Türkçe",     "中文",    "日本語",           "한국어"};
  for (int i = 0; i < 16; ++i) {
    QObject* item = menuItem(menu, i);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->property("text").toString(), QString::fromUtf8(names[i]));
    EXPECT_EQ(item->property("implicitHeight").toReal(), 48.0);
    EXPECT_EQ(item->property("inForce").toBool(), i == 1) << i;
  }
  EXPECT_EQ(frame.eval(frame.find(QStringLiteral("languageButton")), "toolTipText").toString(),
            QStringLiteral("Язык интерфейса"));

  emitSignal(menuItem(menu, 14), "triggered");  // 日本語
  EXPECT_EQ(frame.context().localeCode(), QStringLiteral("ja"));
  for (int i = 0; i < 16; ++i) EXPECT_EQ(menuItem(menu, i)->property("inForce").toBool(), i == 14);
  EXPECT_EQ(frame.eval(frame.find(QStringLiteral("themeToggle")), "toolTipText").toString(),
            QStringLiteral("ライトテーマに切り替え"));
  frame.flushSettings();
  EXPECT_TRUE(frame.settingsText().contains("\"locale\": \"ja\""));
}

struct FooterCase {
  const char* code;
  const char* text;
  const char* url;
};

class FooterTest : public testing::TestWithParam<FooterCase> {};

TEST_P(FooterTest, ShowsTheTextAndOpensTheAddressOfTheLanguage) {
  StartedFrame frame(QString::fromLatin1(GetParam().code));
  ASSERT_TRUE(frame.result.started);
  QObject* footer = frame.find(QStringLiteral("footerBar"));
  ASSERT_NE(footer, nullptr);
  EXPECT_EQ(text(frame, "footerText"), QString::fromUtf8(GetParam().text));
  EXPECT_EQ(footer->property("url").toString(), QString::fromUtf8(GetParam().url));
  EXPECT_EQ(frame.eval(footer, QStringLiteral("toolTipText")).toString(),
            QString::fromUtf8(GetParam().url));
  EXPECT_EQ(footer->property("implicitHeight").toReal(), 30.0);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, FooterTest,
    testing::Values(FooterCase{"en", "Ambrel — utilities for your PC · Feedback on ambrel.app",
                               "https://ambrel.app/feedback/"
                               "?utm_source=pelmaro&utm_medium=footer&utm_campaign=v0.1.0"},
                    FooterCase{"de", "Ambrel — Werkzeuge für Ihren PC · Feedback auf ambrel.app",
                               "https://ambrel.app/de/feedback/"
                               "?utm_source=pelmaro&utm_medium=footer&utm_campaign=v0.1.0"},
                    FooterCase{"ko", "Ambrel — PC를 위한 도구 · ambrel.app에서 피드백",
                               "https://ambrel.app/ko/feedback/"
                               "?utm_source=pelmaro&utm_medium=footer&utm_campaign=v0.1.0"},
                    FooterCase{"zh", "Ambrel — 为你的电脑提供的工具 · 在 ambrel.app 上反馈",
                               "https://ambrel.app/zh/feedback/"
                               "?utm_source=pelmaro&utm_medium=footer&utm_campaign=v0.1.0"}),
    [](const testing::TestParamInfo<FooterCase>& info) { return std::string(info.param.code); });

TEST(ShellTest, FooterFollowsALanguageChangeAtOnce) {
  StartedFrame frame;
  ASSERT_TRUE(frame.result.started);
  frame.context().selectLocale(14);  // ja
  frame_test::settle();
  EXPECT_EQ(text(frame, "footerText"),
            QStringLiteral("Ambrel — PCのためのツール · ambrel.app でフィードバック"));
  EXPECT_TRUE(frame.find(QStringLiteral("footerBar"))
                  ->property("url")
                  .toString()
                  .contains(QStringLiteral("/ja/feedback/")));
}

TEST(ShellTest, AboutDialogShowsTheIdentityLinkNoticeAndButtons) {
  StartedFrame frame(QStringLiteral("de"));
  ASSERT_TRUE(frame.result.started);
  QObject* overflow = frame.find(QStringLiteral("overflowMenu"));
  ASSERT_NE(overflow, nullptr);
  QObject* about = menuItem(overflow, 0);
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(about->property("text").toString(), QStringLiteral("Über"));
  EXPECT_EQ(about->property("value").toString(), QStringLiteral("about"));
  emitSignal(about, "triggered");

  QObject* dialog = frame.find(QStringLiteral("aboutDialog"));
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->property("visible").toBool());
  EXPECT_TRUE(dialog->property("modal").toBool());
  EXPECT_EQ(text(frame, "aboutName"), QStringLiteral("Pelmaro"));
  EXPECT_EQ(text(frame, "aboutVersion"), QStringLiteral("0.1.0"));
  EXPECT_EQ(
      text(frame, "aboutLegal"),
      QStringLiteral("© %1 Ambrel — Werkzeuge für Ihren PC").arg(QDate::currentDate().year()));
  EXPECT_EQ(text(frame, "aboutLink"), QStringLiteral("https://ambrel.app"));
  QObject* link = frame.find(QStringLiteral("aboutLink"));
  EXPECT_TRUE(frame.eval(link, QStringLiteral("font.underline")).toBool());
  EXPECT_EQ(link->property("color").value<QColor>(), ambrel::AmbrelTheme::light().primary);
  EXPECT_EQ(
      frame.context().aboutUrl(),
      QStringLiteral("https://ambrel.app?utm_source=pelmaro&utm_medium=about&utm_campaign=v0.1.0"));
  EXPECT_EQ(text(frame, "aboutNotice"),
            QStringLiteral("Dieses Werkzeug ist kostenlos — nutzen und weitergeben."));
  EXPECT_EQ(text(frame, "aboutLicences"), QStringLiteral("Lizenzen ansehen"));
  EXPECT_EQ(text(frame, "aboutClose"), QStringLiteral("Schließen"));

  emitSignal(frame.find(QStringLiteral("aboutLicences")), "clicked");
  EXPECT_TRUE(frame.find(QStringLiteral("licencesPage"))->property("visible").toBool());
  EXPECT_FALSE(text(frame, "licenceText").isEmpty());
}

TEST(ShellTest, AboutDialogButtonsInEnglishAndAnUnusualLanguage) {
  struct Case {
    const char* code;
    const char* licences;
    const char* close;
  };
  for (const Case c : {Case{"en", "View licences", "Close"}, Case{"sv", "Visa licenser", "Stäng"},
                       Case{"ja", "ライセンスを表示", "閉じる"}}) {
    SCOPED_TRACE(c.code);
    StartedFrame frame(QString::fromLatin1(c.code));
    ASSERT_TRUE(frame.result.started);
    EXPECT_EQ(text(frame, "aboutLicences"), QString::fromUtf8(c.licences));
    EXPECT_EQ(text(frame, "aboutClose"), QString::fromUtf8(c.close));
  }
}

TEST(LicenceModelTest, ListsEveryShippedComponentWithItsText) {
  ambrel::AmbrelLicenceModel model;
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
  ASSERT_EQ(model.count(), 4);
  for (int row = 0; row < model.count(); ++row) {
    const QModelIndex index = model.index(row, 0);
    EXPECT_FALSE(index.data(ambrel::AmbrelLicenceModel::NameRole).toString().isEmpty());
    EXPECT_GT(index.data(ambrel::AmbrelLicenceModel::TextRole).toString().size(), 900);
  }
  EXPECT_TRUE(model.textAt(0).contains(QStringLiteral("GNU LESSER GENERAL PUBLIC LICENSE")));
  EXPECT_TRUE(model.textAt(-1).isEmpty());
}

}  // namespace
