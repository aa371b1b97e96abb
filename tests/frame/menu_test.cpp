#include <gtest/gtest.h>

#include <QQuickItem>
#include <QtTest/QTest>

#include "app/ambrel_context.h"
#include "frame_test_support.h"

// The frame's menus and dialogs in a real window: the language menu fits any
// window and opens on the language in force with its mark in a column of its
// own; the keyboard opens and closes menus and dialogs and gets its place back.

namespace {

using frame_test::StartedFrame;

QQuickItem* entry(QObject* menu, int index) {
  QQuickItem* item = nullptr;
  QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, index));
  return item;
}

QQuickItem* item(const StartedFrame& frame, const char* name) {
  return qobject_cast<QQuickItem*>(frame.find(QString::fromLatin1(name)));
}

void show(StartedFrame& frame, QSize size) {
  frame.window->resize(size);
  frame.window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.window.get()));
  frame_test::settle();
}

// Open: the enter transition has ended. Closed: the exit transition too.
bool waitOpened(QObject* popup, bool opened) {
  const char* property = opened ? "opened" : "visible";
  return QTest::qWaitFor([&] { return popup->property(property).toBool() == opened; }, 5000);
}

struct MenuCase {
  const char* locale;
  int index;  // of the language in force
  QSize window;
};

class LanguageMenuTest : public testing::TestWithParam<MenuCase> {};

TEST_P(LanguageMenuTest, FitsTheWindowScrollsAndShowsTheLanguageInForce) {
  const MenuCase& c = GetParam();
  StartedFrame frame(QString::fromLatin1(c.locale));
  ASSERT_TRUE(frame.result.started);
  show(frame, c.window);
  QObject* menu = frame.find(QStringLiteral("languageMenu"));
  ASSERT_NE(menu, nullptr);
  QMetaObject::invokeMethod(menu, "open");
  ASSERT_TRUE(waitOpened(menu, true));

  // Inside the window, whatever its height.
  auto* list = menu->property("contentItem").value<QQuickItem*>();
  ASSERT_NE(list, nullptr);
  const QRectF shown = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
  EXPECT_GE(shown.top(), 0.0);
  EXPECT_LE(shown.bottom(), c.window.height());
  // A list longer than the menu says so with a scroll bar that stays.
  const bool scrolls = list->property("contentHeight").toReal() > list->height() + 0.5;
  EXPECT_EQ(scrolls, c.window.height() < 16 * 48 + 16 + 2 * 8);
  auto* bar = item(frame, "menuScrollBar");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->property("policy").toInt() == 2 /* ScrollBar.AlwaysOn */, scrolls);

  // The language in force is in view, and is where the arrow keys start.
  QQuickItem* current = entry(menu, c.index);
  ASSERT_NE(current, nullptr);
  const QRectF place =
      current->mapRectToItem(list, QRectF(0, 0, current->width(), current->height()));
  EXPECT_GE(place.top(), -0.5);
  EXPECT_LE(place.bottom(), list->height() + 0.5);
  EXPECT_EQ(menu->property("currentIndex").toInt(), c.index);

  // The mark stands in a column of its own, before every text.
  for (int i = 0; i < 16; ++i) {
    QQuickItem* e = entry(menu, i);
    auto* mark = e->property("indicator").value<QQuickItem*>();
    auto* text = e->property("contentItem").value<QQuickItem*>();
    ASSERT_NE(mark, nullptr);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(mark->isVisible(), i == c.index) << i;
    EXPECT_LE(mark->x() + mark->width(), text->x()) << i;
    // Nothing of the name is cut.
    EXPECT_GE(text->width() + 0.5, text->implicitWidth()) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, LanguageMenuTest,
    testing::Values(MenuCase{"en", 0, {1100, 760}}, MenuCase{"ko", 15, {680, 480}},
                    MenuCase{"ja", 14, {1100, 760}}, MenuCase{"ru", 1, {680, 480}},
                    MenuCase{"en", 0, {1100, 1000}}),
    [](const testing::TestParamInfo<MenuCase>& info) {
      return std::string(info.param.locale) + "_" + std::to_string(info.param.window.height());
    });

// Escape closes what the keyboard opened, and the focus goes back to the
// control that opened it, marked as keyboard focus.
TEST(FrameKeyboard, EscapeClosesMenusAndDialogsAndTheFocusComesBack) {
  StartedFrame frame;
  ASSERT_TRUE(frame.result.started);
  show(frame, {1100, 760});
  QQuickWindow* window = frame.window.get();

  struct Case {
    const char* opener;
    const char* popup;
    Qt::Key openKey;
    const char* focusInside;  // objectName of what has the focus while open
  };
  const Case cases[] = {
      {"languageButton", "languageMenu", Qt::Key_Space, "language_en"},
      {"overflowButton", "overflowMenu", Qt::Key_Return, "aboutItem"},
      {"themeToggle", nullptr, Qt::Key_Return, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.opener);
    QQuickItem* opener = item(frame, c.opener);
    ASSERT_NE(opener, nullptr);
    opener->forceActiveFocus(Qt::TabFocusReason);
    const QString modeBefore = frame.context().themeMode();
    QTest::keyClick(window, c.openKey);
    frame_test::settle();
    if (c.popup == nullptr) {  // a plain button: the key presses it
      EXPECT_NE(frame.context().themeMode(), modeBefore);
      continue;
    }
    QObject* popup = frame.find(QString::fromLatin1(c.popup));
    ASSERT_TRUE(waitOpened(popup, true));
    ASSERT_NE(window->activeFocusItem(), nullptr);
    EXPECT_EQ(window->activeFocusItem()->objectName(), QLatin1String(c.focusInside));
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(waitOpened(popup, false));
    EXPECT_EQ(window->activeFocusItem(), opener);
    EXPECT_TRUE(opener->property("visualFocus").toBool());
  }

  // The about box, reached through the menu from the keyboard: its licences
  // page opens on Enter, the arrow keys pick a component, and Escape closes
  // one after the other, each handing the focus back to what opened it.
  QQuickItem* overflow = item(frame, "overflowButton");
  overflow->forceActiveFocus(Qt::TabFocusReason);
  QTest::keyClick(window, Qt::Key_Return);
  ASSERT_TRUE(waitOpened(frame.find(QStringLiteral("overflowMenu")), true));
  QTest::keyClick(window, Qt::Key_Return);
  QObject* about = frame.find(QStringLiteral("aboutDialog"));
  ASSERT_TRUE(waitOpened(about, true));
  ASSERT_TRUE(waitOpened(frame.find(QStringLiteral("overflowMenu")), false));

  QQuickItem* licencesButton = item(frame, "aboutLicences");
  licencesButton->forceActiveFocus(Qt::TabFocusReason);
  QTest::keyClick(window, Qt::Key_Return);
  QObject* licences = frame.find(QStringLiteral("licencesPage"));
  ASSERT_TRUE(waitOpened(licences, true));
  QTest::keyClick(window, Qt::Key_Down);
  EXPECT_EQ(licences->property("selected").toInt(), 1);

  QTest::keyClick(window, Qt::Key_Escape);
  ASSERT_TRUE(waitOpened(licences, false));
  EXPECT_TRUE(about->property("visible").toBool());
  EXPECT_EQ(window->activeFocusItem(), licencesButton);
  QTest::keyClick(window, Qt::Key_Escape);
  ASSERT_TRUE(waitOpened(about, false));
  EXPECT_EQ(window->activeFocusItem(), overflow);
}

}  // namespace
