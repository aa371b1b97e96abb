#include <gtest/gtest.h>

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <functional>
#include <vector>

#include "fixture_path.h"
#include "home_program.h"

// The home screen and its frame as assistive technology sees them, through
// Qt's accessibility interfaces: what the Linux bridge (AT-SPI) and the
// Windows one (UI Automation) both read, and the press action that both
// call when a user activates a control.

namespace {

using home_test::Program;

// Turns accessibility on as a screen reader's arrival does: controls then
// settle their accessible roles.
class Active {
 public:
  Active() { QAccessible::setActive(true); }
  ~Active() { QAccessible::setActive(false); }
};

QAccessibleInterface* accessible(QObject* object) {
  return object ? QAccessible::queryAccessibleInterface(object) : nullptr;
}

// Every accessible object under the window, as the bridges walk it.
void collect(QAccessibleInterface* node, std::vector<QAccessibleInterface*>& out) {
  out.push_back(node);
  for (int i = 0; i < node->childCount(); ++i) {
    if (QAccessibleInterface* child = node->child(i)) collect(child, out);
  }
}
std::vector<QAccessibleInterface*> tree(QQuickWindow& window) {
  std::vector<QAccessibleInterface*> nodes;
  collect(QAccessible::queryAccessibleInterface(&window), nodes);
  return nodes;
}

QString describe(QAccessibleInterface* node) {
  return QStringLiteral("role 0x%1 \"%2\"")
      .arg(int(node->role()), 0, 16)
      .arg(node->text(QAccessible::Name));
}

bool press(QAccessibleInterface* node) {
  QAccessibleActionInterface* actions = node ? node->actionInterface() : nullptr;
  if (actions == nullptr ||
      !actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
    return false;
  actions->doAction(QAccessibleActionInterface::pressAction());
  Program::settle();
  return true;
}

TEST(HomeAccessibility, TextsHaveRolesAndNamesAndNothingHiddenIsExposed) {
  Active accessibility;
  QTemporaryDir data;
  Program p(data.path());
  ASSERT_TRUE(p.result.started) << p.result.error.toStdString();
  p.show();
  p.dialog->answers = {{fixture("hello.png"), fixture("blank.png"), fixture("wifi.png")}};
  p.click("addButton");
  p.click("scanButton");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !p.home().busy(); }, 20000));
  p.row("resultList", 2);  // every row laid out

  struct Expected {
    QAccessible::Role role;
    const char* name;
    const char* description;  // nullptr: not checked
  };
  const Expected expected[] = {
      {QAccessible::Heading, "Images", nullptr},
      {QAccessible::Heading, "3 files", nullptr},
      {QAccessible::StaticText,
       "Reads QR codes and other barcodes from images (PNG, JPEG, WebP, TIFF, BMP, GIF and more) "
       "and PDF documents, all on this computer: no camera, no network, nothing sent anywhere.",
       nullptr},
      {QAccessible::List, "3 files", nullptr},
      // A row is one item with all it shows; its kind or its failure is
      // also its description.
      {QAccessible::ListItem, "hello.png, URL, https://example.com/hello", "URL"},
      {QAccessible::ListItem, "blank.png, No QR code found", "No QR code found"},
      // The password is no more read out than it is shown.
      {QAccessible::ListItem, "wifi.png, Wi-Fi, Home · ••••••••", "Wi-Fi"},
      {QAccessible::Link, "Ambrel — utilities for your PC · Feedback on ambrel.app", nullptr},
  };
  const std::vector<QAccessibleInterface*> nodes = tree(*p.window);
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.name);
    const auto found = std::count_if(nodes.begin(), nodes.end(), [&](QAccessibleInterface* n) {
      return n->role() == e.role && n->text(QAccessible::Name) == QString::fromUtf8(e.name) &&
             (e.description == nullptr ||
              n->text(QAccessible::Description) == QString::fromUtf8(e.description));
    });
    EXPECT_EQ(found, 1);
  }
  int copyButtons = 0;
  for (QAccessibleInterface* node : nodes) {
    SCOPED_TRACE(describe(node).toStdString());
    EXPECT_FALSE(node->state().invisible);
    if (node->text(QAccessible::Name) == QLatin1String("Copy decoded text")) ++copyButtons;
    // A row's texts are part of the row, not read a second time on their own.
    if (node->role() != QAccessible::ListItem) {
      for (const char* rowText : {"https://example.com/hello", "URL", "No QR code found"}) {
        EXPECT_NE(node->text(QAccessible::Name), QString::fromUtf8(rowText));
      }
    }
  }
  EXPECT_EQ(copyButtons, 2);  // the two read rows, not the failed one
}

// Every control does on the accessibility press action what a click does.
TEST(HomeAccessibility, EveryControlHonoursThePressAction) {
  Active accessibility;
  QTemporaryDir data;
  Program p(data.path());
  ASSERT_TRUE(p.result.started) << p.result.error.toStdString();
  p.show();
  auto& context = *ambrel::AmbrelContext::of(*p.engine);
  p.dialog->answers = {{fixture("hello.png"), fixture("blank.png")}};

  auto visible = [&](const char* name) { return p.find(name)->property("visible").toBool(); };
  auto closes = [&](const char* name) {
    return QTest::qWaitFor([&] { return !visible(name); }, 5000);
  };
  auto menuEntry = [&](const char* menu, int i) -> QObject* {
    QQuickItem* entry = nullptr;
    QMetaObject::invokeMethod(p.find(menu), "itemAt", Q_RETURN_ARG(QQuickItem*, entry),
                              Q_ARG(int, i));
    return entry;
  };
  auto rowItem = [&](const char* list, int i, const char* child) -> QObject* {
    QQuickItem* row = p.row(list, i);
    return row == nullptr ? nullptr : child ? row->findChild<QObject*>(child) : row;
  };
  QSignalSpy footerOpened(p.find("footerBar"), SIGNAL(openRequested(QString)));
  // A screen reader announces an alert when it starts to show: count that.
  auto* alert = qobject_cast<QQuickItem*>(p.find("snackBarText"));
  ASSERT_NE(alert, nullptr);
  int announced = 0;
  QObject::connect(alert, &QQuickItem::visibleChanged, alert, [&] {
    if (alert->isVisible()) ++announced;
  });

  struct Step {
    const char* what;
    std::function<QObject*()> control;
    std::function<bool()> done;
  };
  const QString themeBefore = context.themeMode();
  const std::vector<Step> steps = {
      {"add images", [&] { return p.find("addButton"); },
       [&] { return p.home().fileCount() == 2; }},
      {"appearance", [&] { return p.find("themeToggle"); },
       [&] { return context.themeMode() != themeBefore; }},
      {"language menu", [&] { return p.find("languageButton"); },
       [&] { return visible("languageMenu"); }},
      {"a language", [&] { return menuEntry("languageMenu", 4); },  // Deutsch
       [&] { return context.localeCode() == QLatin1String("de") && closes("languageMenu"); }},
      {"the language back", [&] { return menuEntry("languageMenu", 0); },
       [&] { return context.localeCode() == QLatin1String("en"); }},
      {"overflow menu", [&] { return p.find("overflowButton"); },
       [&] { return visible("overflowMenu"); }},
      {"other barcodes", [&] { return menuEntry("overflowMenu", 0); },
       [&] { return p.home().otherFormats() && closes("overflowMenu"); }},
      {"overflow menu again", [&] { return p.find("overflowButton"); },
       [&] { return visible("overflowMenu"); }},
      {"settings", [&] { return menuEntry("overflowMenu", 1); },
       [&] { return visible("settingsDialog") && closes("overflowMenu"); }},
      {"a setting", [&] { return p.find("copySwitch"); },
       [&] { return !p.home().captureSettings()->copyAutomatically(); }},
      {"close the settings", [&] { return p.find("settingsClose"); },
       [&] { return closes("settingsDialog"); }},
      {"overflow menu a third time", [&] { return p.find("overflowButton"); },
       [&] { return visible("overflowMenu"); }},
      {"about", [&] { return menuEntry("overflowMenu", 2); },
       [&] { return visible("aboutDialog"); }},
      {"licences", [&] { return p.find("aboutLicences"); },
       [&] { return visible("licencesPage"); }},
      {"back from the licences", [&] { return p.find("licencesBack"); },
       [&] { return closes("licencesPage"); }},
      {"close the about box", [&] { return p.find("aboutClose"); },
       [&] { return closes("aboutDialog"); }},
      {"feedback link", [&] { return p.find("footerBar"); },
       [&] { return footerOpened.count() == 1; }},
      {"scan", [&] { return p.find("scanButton"); },
       [&] {
         return QTest::qWaitFor([&] { return !p.home().busy(); }, 20000) &&
                p.rowText(p.row("resultList", 0), "rowIcon") == QLatin1String("qr_code_2");
       }},
      {"copy", [&] { return rowItem("resultList", 0, "copyButton"); },
       [&] { return QGuiApplication::clipboard()->text() == "https://example.com/hello"; }},
      {"a read row", [&] { return rowItem("resultList", 0, nullptr); },
       [&] {
         return visible("detailPane") &&
                p.find("detailTitle")->property("text").toString() == "hello.png";
       }},
      {"copy a field",
       [&] {
         QGuiApplication::clipboard()->setText(QStringLiteral("other"));
         return p.find("fieldCopy");
       },
       [&] { return QGuiApplication::clipboard()->text() == "https://example.com/hello"; }},
      {"close the details", [&] { return p.find("detailClose"); },
       [&] { return !visible("detailPane"); }},
      {"remove", [&] { return rowItem("fileList", 1, "removeButton"); },
       [&] { return p.home().fileCount() == 1; }},
      {"clear", [&] { return p.find("clearButton"); }, [&] { return p.home().fileCount() == 0; }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    QObject* control = step.control();
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(press(accessible(control))) << "no press action";
    EXPECT_TRUE(step.done());
  }
  // The about link offers the action too; pressing it would open a browser.
  QAccessibleInterface* link = accessible(p.find("aboutLink"));
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->role(), QAccessible::Link);
  EXPECT_TRUE(
      link->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));

  // Both copies were announced, the second while the first message still
  // showed, then the removal and the clear, each with its undo.
  QAccessibleInterface* bar = accessible(alert);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->role(), QAccessible::AlertMessage);
  EXPECT_EQ(bar->text(QAccessible::Name), QStringLiteral("List cleared"));
  EXPECT_EQ(announced, 4);
  QAccessibleInterface* undo = accessible(p.find("snackBarAction"));
  ASSERT_NE(undo, nullptr);
  ASSERT_TRUE(press(undo)) << "no press action";
  EXPECT_GT(p.home().fileCount(), 0);
}

}  // namespace
