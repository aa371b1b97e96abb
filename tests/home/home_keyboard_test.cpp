#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <vector>

#include "fixture_path.h"
#include "home_program.h"

// The home screen from the keyboard alone: the order of the tab stops, the
// arrow keys inside the lists, and the keys that copy and remove.

namespace {

using home_test::Program;

// The item with the keyboard focus, by object name; a row adds its file name.
QString focusName(const Program& p) {
  QQuickItem* item = p.window->activeFocusItem();
  if (item == nullptr) return QStringLiteral("<none>");
  const QString name = item->objectName();
  if (name == QLatin1String("fileLine") || name == QLatin1String("resultRow")) {
    return name + QLatin1Char(':') + item->property("fileName").toString();
  }
  return name.isEmpty() ? QString::fromLatin1(item->metaObject()->className()) : name;
}

void press(Program& p, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(p.window.get(), key, modifiers);
  Program::settle();
}

// Three listed files, scanned: a link, a picture without a code and a Wi-Fi
// network.
struct Scanned {
  QTemporaryDir data;
  Program p{data.path()};
  Scanned() {
    p.dialog->answers = {{fixture("hello.png"), fixture("blank.png"), fixture("wifi.png")}};
    p.click("addButton");
    p.click("scanButton");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !p.home().busy(); }, 20000));
    p.show();
  }
};

TEST(HomeKeyboard, TabVisitsHeaderPanelListsAndFooterInOrder) {
  QTemporaryDir data;
  Program p(data.path());
  ASSERT_TRUE(p.result.started) << p.result.error.toStdString();
  p.dialog->answers = {{fixture("hello.png"), fixture("blank.png")}};
  p.click("addButton");
  p.show();

  // One stop per list, however long it is: its current row.
  const std::vector<const char*> order = {
      "themeToggle",        "languageButton", "overflowButton",      "addButton",
      "addFolderButton",    "pasteButton",    "captureButton",       "clearButton",
      "fileLine:hello.png", "scanButton",     "resultRow:hello.png", "footerBar",
      "themeToggle"};
  for (const char* expected : order) {
    press(p, Qt::Key_Tab);
    EXPECT_EQ(focusName(p), QString::fromLatin1(expected));
  }
  press(p, Qt::Key_Backtab);
  EXPECT_EQ(focusName(p), QStringLiteral("footerBar"));
}

TEST(HomeKeyboard, ArrowsMoveWithinAListEnterAndCopyKeysCopyDeleteRemoves) {
  Scanned s;
  Program& p = s.p;
  ASSERT_EQ(p.home().fileCount(), 3);
  QGuiApplication::clipboard()->setText(QStringLiteral("before"));
  qobject_cast<QQuickItem*>(p.find("resultList"))->forceActiveFocus(Qt::TabFocusReason);
  Program::settle();

  struct Step {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* focus;      // the row in focus afterwards
    const char* clipboard;  // what the clipboard holds afterwards
    int files;              // how many files are listed afterwards
  };
  const Step steps[] = {
      {Qt::Key_Down, Qt::NoModifier, "resultRow:blank.png", "before", 3},
      // Nothing was read there, so there is nothing to copy.
      {Qt::Key_C, Qt::ControlModifier, "resultRow:blank.png", "before", 3},
      // Enter opens the details and leaves the focus on the row.
      {Qt::Key_Return, Qt::NoModifier, "resultRow:blank.png", "before", 3},
      {Qt::Key_Up, Qt::NoModifier, "resultRow:hello.png", "before", 3},
      {Qt::Key_C, Qt::ControlModifier, "resultRow:hello.png", "https://example.com/hello", 3},
      // Escape closes the details; the row keeps the focus.
      {Qt::Key_Escape, Qt::NoModifier, "resultRow:hello.png", "https://example.com/hello", 3},
      {Qt::Key_Down, Qt::NoModifier, "resultRow:blank.png", "https://example.com/hello", 3},
      {Qt::Key_Down, Qt::NoModifier, "resultRow:wifi.png", "https://example.com/hello", 3},
      {Qt::Key_C, Qt::ControlModifier, "resultRow:wifi.png", "WIFI:S:Home;T:WPA;P:secret;;", 3},
      {Qt::Key_Down, Qt::NoModifier, "resultRow:wifi.png", "WIFI:S:Home;T:WPA;P:secret;;", 3},
      {Qt::Key_Delete, Qt::NoModifier, "resultRow:blank.png", "WIFI:S:Home;T:WPA;P:secret;;", 2},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(QKeySequence(QKeyCombination(step.modifiers, step.key)).toString().toStdString());
    press(p, step.key, step.modifiers);
    EXPECT_EQ(focusName(p), QString::fromLatin1(step.focus));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromLatin1(step.clipboard));
    EXPECT_EQ(p.home().fileCount(), step.files);
    // The row in focus is marked in both lists' way.
    QQuickItem* focused = p.window->activeFocusItem();
    ASSERT_NE(focused, nullptr);
    QObject* ring = focused->findChild<QObject*>("rowFocusRing");
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->property("visible").toBool());
  }
  // The last step removed a file: the message offers to undo it.
  EXPECT_EQ(p.find("snackBarText")->property("text").toString(), "Image removed from the list");
  EXPECT_TRUE(p.find("snackBar")->property("opened").toBool());
  EXPECT_EQ(p.find("snackBarAction")->property("text").toString(), "Undo");

  // The panel's list: the same keys, and Delete takes the file in focus.
  qobject_cast<QQuickItem*>(p.find("fileList"))->forceActiveFocus(Qt::TabFocusReason);
  Program::settle();
  EXPECT_EQ(focusName(p), QStringLiteral("fileLine:hello.png"));
  press(p, Qt::Key_Down);
  EXPECT_EQ(focusName(p), QStringLiteral("fileLine:blank.png"));
  press(p, Qt::Key_Delete);
  EXPECT_EQ(p.home().fileCount(), 1);
  EXPECT_EQ(focusName(p), QStringLiteral("fileLine:hello.png"));
}

// A button that its own press disables hands the focus on to where the
// keyboard user goes next, instead of losing it.
TEST(HomeKeyboard, TheFocusGoesOnWhenItsButtonIsDisabled) {
  Scanned s;
  Program& p = s.p;
  struct Case {
    const char* button;
    Qt::Key key;
    const char* focus;
  };
  const Case cases[] = {{"scanButton", Qt::Key_Return, "resultRow:hello.png"},
                        {"clearButton", Qt::Key_Space, "addButton"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    qobject_cast<QQuickItem*>(p.find(c.button))->forceActiveFocus(Qt::TabFocusReason);
    press(p, c.key);
    EXPECT_FALSE(p.find(c.button)->property("enabled").toBool());
    EXPECT_EQ(focusName(p), QString::fromLatin1(c.focus));
    EXPECT_TRUE(p.window->activeFocusItem()->hasActiveFocus());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !p.home().busy(); }, 20000));
  }
  EXPECT_TRUE(p.find("addButton")->property("visualFocus").toBool());
}

TEST(HomeKeyboard, KeysCannotChangeTheListWhileAScanRuns) {
  Scanned s;
  Program& p = s.p;
  // A sheet of sixty codes keeps the scan going long after the click.
  p.dialog->answers = {{fixture("sheet-60.jpg")}};
  p.click("addButton");
  qobject_cast<QQuickItem*>(p.find("fileList"))->forceActiveFocus(Qt::TabFocusReason);
  p.click("scanButton");
  ASSERT_TRUE(p.home().busy());
  press(p, Qt::Key_Delete);
  EXPECT_EQ(p.home().fileCount(), 4);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !p.home().busy(); }, 20000));
}

// Tooltips name the keys that do the same, in the platform's writing, after
// the control's own text; screen readers get the keys as the description.
TEST(HomeKeyboard, TooltipsShowTheShortcuts) {
  Scanned s;
  Program& p = s.p;
  struct Case {
    QObject* control;
    const char* tooltip;
    const char* keys;
  };
  QQuickItem* read = p.row("resultList", 0);
  QQuickItem* line = p.row("fileList", 0);
  ASSERT_NE(read, nullptr);
  ASSERT_NE(line, nullptr);
  const Case cases[] = {
      {p.find("addButton"), "Add images… (Ctrl+O)", "Ctrl+O"},
      {p.find("clearButton"), "Clear list", ""},
      {read->findChild<QObject*>("copyButton"), "Copy decoded text (Ctrl+C)", "Ctrl+C"},
      {line->findChild<QObject*>("removeButton"), "Remove (Del)", "Del"},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.control, nullptr);
    SCOPED_TRACE(c.tooltip);
    EXPECT_EQ(c.control->property("toolTipText").toString(), QString::fromUtf8(c.tooltip));
    EXPECT_EQ(p.eval(c.control, "Accessible.description").toString(), QString::fromLatin1(c.keys));
  }
  QObject* scanTip = p.find("scanToolTip");
  ASSERT_NE(scanTip, nullptr);
  EXPECT_EQ(scanTip->property("text").toString(),
            "Decode 3 files (Ctrl+Enter)\nShift+click: decode all again (Ctrl+Shift+Enter)");
  EXPECT_EQ(p.eval(p.find("scanButton"), "Accessible.description").toString(), "Ctrl+Enter");
}

}  // namespace

// A list longer than its panel: the scroll bar lies beside the remove
// buttons, not over them, and a click on a line selects it for Delete.
TEST(HomeKeyboard, AClickedLineIsTheOneDeleteTakesAndTheScrollBarCoversNoButton) {
  QTemporaryDir data;
  Program p(data.path());
  QStringList files;
  for (int i = 0; i < 60; ++i) files.append(QStringLiteral("/listed/f%1.png").arg(i));
  p.dialog->answers = {files};
  p.click("addButton");
  p.show();
  auto* list = qobject_cast<QQuickItem*>(p.find("fileList"));
  auto* bar = qobject_cast<QQuickItem*>(p.find("fileScrollBar"));
  ASSERT_NE(list, nullptr);
  ASSERT_NE(bar, nullptr);
  ASSERT_GT(list->property("contentHeight").toReal(), list->height());

  QQuickItem* line = p.row("fileList", 3);
  ASSERT_NE(line, nullptr);
  Program::settle();
  auto* remove = line->findChild<QQuickItem*>("removeButton");
  ASSERT_NE(remove, nullptr);
  const qreal buttonRight = remove->mapToItem(list, QPointF(remove->width(), 0)).x();
  EXPECT_LE(buttonRight, list->width() - bar->width());

  QTest::mouseClick(p.window.get(), Qt::LeftButton, {},
                    line->mapToScene(QPointF(60, line->height() / 2)).toPoint());
  Program::settle();
  EXPECT_EQ(list->property("currentIndex").toInt(), 3);
  EXPECT_EQ(focusName(p), QStringLiteral("fileLine:f3.png"));
  QTest::keyClick(p.window.get(), Qt::Key_Delete);
  Program::settle();
  EXPECT_EQ(p.home().fileCount(), 59);
}
