#include <gtest/gtest.h>

#include <QFont>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include "fixture_path.h"
#include "home_program.h"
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
  p.dialog->answers = {{fixture("hello.png"), fixture("blank.png"), fixture("wifi.png")}};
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
  // In every row, the name, the tag and the copy button are within the row.
  for (int i = 0; i < 3; ++i) {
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
    EXPECT_FALSE(row->findChild<QObject*>("rowName")->property("truncated").toBool());
    EXPECT_GE(row->height(), row->implicitHeight());
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, TextSizeTest,
                         testing::Values(SizeCase{9, 1.0, {1100, 760}},
                                         SizeCase{9, 1.0, {680, 480}},
                                         SizeCase{13.5, 1.5, {1100, 760}},
                                         SizeCase{13.5, 1.5, {680, 480}}),
                         [](const testing::TestParamInfo<SizeCase>& info) {
                           return "font" + std::to_string(qRound(info.param.scale * 100)) + "_" +
                                  std::to_string(info.param.window.width());
                         });

}  // namespace
