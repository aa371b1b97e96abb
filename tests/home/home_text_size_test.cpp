#include <gtest/gtest.h>

#include <QFont>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <QDir>

#include "fixture_path.h"
#include "home_program.h"
#include "qr_image.h"
#include "ui/style/ambrel_style.h"

// Text follows the size of the system font, and the screen stays whole with
// it, down to the smallest window the program allows.

namespace {

using home_test::Program;

// The system font for the duration of a test.
class SystemFont {
 public:
  explicit SystemFont(qreal points) : previous_(QGuiApplication::font()) {
    QFont font = previous_;
    font.setPointSizeF(points);
    QGuiApplication::setFont(font);
  }
  ~SystemFont() { QGuiApplication::setFont(previous_); }

 private:
  QFont previous_;
};

struct SizeCase {
  qreal points;
  qreal scale;
  QSize window;
};

class TextSizeTest : public testing::TestWithParam<SizeCase> {};

QRectF inScene(QQuickItem* item) {
  return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

TEST_P(TextSizeTest, TextGrowsAndNothingIsCutOff) {
  const SizeCase& c = GetParam();
  SystemFont font(c.points);
  QTemporaryDir data;
  Program p(data.path());
  ASSERT_TRUE(p.result.started) << p.result.error.toStdString();
  p.window->resize(c.window);
  p.show();
  // A text long enough to need all of a row's width.
  const QString longText =
      QStringLiteral("https://example.com/a/rather/long/path/that/goes/on/and/on?with=a&query=too");
  const QString wide = QDir(data.path()).filePath(QStringLiteral("wide-text.png"));
  ASSERT_TRUE(qrImage(longText).save(wide));
  p.dialog->answers = {{fixture("hello.png"), fixture("blank.png"), fixture("wifi.png"), wide}};
  p.click("addButton");
  p.click("scanButton");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !p.home().busy(); }, 20000));
  for (int i = 0; i < 3; ++i) ASSERT_NE(p.row("resultList", i), nullptr);
  // Rendering a frame lays out every item; rows that grew move the list's
  // layout once more.
  for (int frame = 0; frame < 3; ++frame) {
    p.window->grabWindow();
    Program::settle();
  }

  EXPECT_NEAR(ambrel::AmbrelStyle::of(*p.engine).textScale(), c.scale, 0.01);
  EXPECT_EQ(p.eval(p.find("filesLine"), "font.pixelSize").toInt(), qRound(16 * c.scale));

  // Texts that must be whole: none of them is elided.
  for (const char* name : {"versionLabel", "sectionTitle", "filesLine", "footerText"}) {
    SCOPED_TRACE(name);
    QObject* text = p.find(name);
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(text->property("truncated").toBool());
  }
  // Every control is inside the window.
  const QRectF window(QPointF(0, 0), QSizeF(c.window));
  for (const char* name : {"themeToggle", "languageButton", "overflowButton", "addButton",
                           "clearButton", "scanButton", "footerBar"}) {
    SCOPED_TRACE(name);
    auto* item = qobject_cast<QQuickItem*>(p.find(name));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(window.contains(inScene(item)))
        << inScene(item).right() << " " << inScene(item).bottom();
  }
  // The scan button's label fits in the button.
  auto* scan = qobject_cast<QQuickItem*>(p.find("scanButton"));
  auto* label = scan->property("contentItem").value<QQuickItem*>();
  EXPECT_LE(label->implicitWidth(), label->width() + 0.5);
  EXPECT_LE(label->implicitHeight(), scan->height());
  // In every row, the name, the tag and the copy button are within the row,
  // and none of them lies over another: with the details closed, and open
  // beside the results where they fit.
  const auto checkRows = [&] {
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      QQuickItem* row = nullptr;
      QMetaObject::invokeMethod(p.find("resultList"), "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row),
                                Q_ARG(int, i));
      ASSERT_NE(row, nullptr);
      const QRectF bounds = inScene(row);
      for (const char* part : {"rowName", "rowDetail", "kindTag", "copyButton"}) {
        auto* item = row->findChild<QQuickItem*>(part);
        ASSERT_NE(item, nullptr) << part;
        if (!item->isVisible()) continue;
        EXPECT_TRUE(bounds.contains(inScene(item))) << part;
      }
      EXPECT_GE(row->height(), row->implicitHeight());
      auto* tag = row->findChild<QQuickItem*>("kindTag");
      if (!tag->isVisible()) continue;
      for (const char* other : {"rowName", "rowDetail", "copyButton"}) {
        auto* item = row->findChild<QQuickItem*>(other);
        EXPECT_FALSE(inScene(tag).intersects(inScene(item))) << "the tag lies over " << other;
      }
    }
  };
  checkRows();
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(
        p.row("resultList", i)->findChild<QObject*>("rowName")->property("truncated").toBool());
  }

  // The details are reachable and whole at every size, as a page of their
  // own on a narrow window, and Escape closes them.
  QQuickItem* first = p.row("resultList", 0);
  ASSERT_NE(first, nullptr);
  first->forceActiveFocus();
  QTest::keyClick(p.window.get(), Qt::Key_Return);
  Program::settle();
  ASSERT_TRUE(p.home().details()->open());
  for (int frame = 0; frame < 2; ++frame) {
    p.window->grabWindow();
    Program::settle();
  }
  for (const char* name : {"detailPane", "detailClose", "detailTitle"}) {
    SCOPED_TRACE(name);
    auto* item = qobject_cast<QQuickItem*>(p.find(name));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isVisible());
    EXPECT_TRUE(window.contains(inScene(item)))
        << inScene(item).right() << " " << inScene(item).bottom();
  }
  // Beside the pane, the results keep a useful width.
  auto* results = qobject_cast<QQuickItem*>(p.find("resultList"));
  auto* pane = qobject_cast<QQuickItem*>(p.find("detailPane"));
  if (!inScene(pane).contains(inScene(results))) {
    EXPECT_GE(results->width(), 280);
    checkRows();
  }
  QTest::keyClick(p.window.get(), Qt::Key_Escape);
  Program::settle();
  EXPECT_FALSE(p.home().details()->open());
}

INSTANTIATE_TEST_SUITE_P(Sizes, TextSizeTest,
                         testing::Values(SizeCase{9, 1.0, {1100, 760}},
                                         SizeCase{9, 1.0, {900, 600}}, SizeCase{9, 1.0, {680, 480}},
                                         SizeCase{13.5, 1.5, {900, 600}},
                                         SizeCase{13.5, 1.5, {1100, 760}},
                                         SizeCase{13.5, 1.5, {680, 480}}),
                         [](const testing::TestParamInfo<SizeCase>& info) {
                           return "font" + std::to_string(qRound(info.param.scale * 100)) + "_" +
                                  std::to_string(info.param.window.width());
                         });

}  // namespace
