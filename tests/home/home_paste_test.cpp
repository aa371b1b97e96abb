#include <gtest/gtest.h>

#include "linux_only.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest/QTest>

#include <optional>

#ifdef Q_OS_LINUX
#include "full_disk.h"
#endif
#include "home_program.h"
#include "qr_image.h"
#include "touch_file.h"

namespace {

using home_test::pastedFolder;
using home_test::pastedNames;
using home_test::Program;

TEST(HomePaste, AnImageIsKeptListedAndReadAndGoesWithItsRow) {
  QTemporaryDir data;
  Program p(data.path());
  ASSERT_TRUE(p.result.started) << p.result.error.toStdString();
  p.show();
  QGuiApplication::clipboard()->setImage(qrImage("https://example.com/pasted"));
  p.click("pasteButton");
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return p.home().fileCount() == 1 && !p.home().busy(); }, 20000));
  Program::settle();

  const QStringList names = pastedNames(data);
  ASSERT_EQ(names.size(), 1);
  EXPECT_TRUE(names.first().startsWith("pasted-") && names.first().endsWith(".png"));
  EXPECT_EQ(p.rowText(p.row("resultList", 0), "rowName"), names.first());
  EXPECT_EQ(p.rowText(p.row("resultList", 0), "rowDetail"), "https://example.com/pasted");

  // Removed, the copy stays as long as the removal can be undone, and comes
  // back read with Ctrl+Z; it goes once the undo has run out.
  QMetaObject::invokeMethod(p.row("fileList", 0)->findChild<QObject*>("removeButton"), "clicked");
  Program::settle();
  EXPECT_EQ(p.home().fileCount(), 0);
  EXPECT_EQ(pastedNames(data), names);
  QTest::keyClick(p.window.get(), Qt::Key_Z, Qt::ControlModifier);
  Program::settle();
  ASSERT_EQ(p.home().fileCount(), 1);
  EXPECT_EQ(p.rowText(p.row("resultList", 0), "rowDetail"), "https://example.com/pasted");
  p.click("clearButton");
  EXPECT_EQ(pastedNames(data), names);
  p.home().undo()->letGo();
  EXPECT_TRUE(pastedNames(data).isEmpty());

  // Pasted again from the keyboard; a later removal lets the earlier one go.
  QTest::keyClick(p.window.get(), Qt::Key_V, Qt::ControlModifier);
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return p.home().fileCount() == 1 && !p.home().busy(); }, 20000));
  EXPECT_EQ(pastedNames(data).size(), 1);
  p.click("clearButton");
  EXPECT_EQ(pastedNames(data).size(), 1);
  QGuiApplication::clipboard()->setImage(qrImage("https://example.com/third"));
  QTest::keyClick(p.window.get(), Qt::Key_V, Qt::ControlModifier);
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return p.home().fileCount() == 1 && !p.home().busy(); }, 20000));
  p.click("clearButton");
  EXPECT_EQ(pastedNames(data).size(), 1) << "only the copy the last clear took is kept";
}

// A pasted image is read on its own: the other rows keep their outcomes and
// the new row is the current one, in view.
TEST(HomePaste, APastedImageIsReadAloneAndShown) {
  QTemporaryDir data;
  QTemporaryDir images;
  QStringList listed;
  for (int i = 0; i < 40; ++i) {
    const QString path = images.filePath(QStringLiteral("code%1.png").arg(i));
    ASSERT_TRUE(qrImage(QStringLiteral("listed %1").arg(i)).save(path));
    listed.append(path);
  }
  Program p(data.path());
  ASSERT_TRUE(p.result.started) << p.result.error.toStdString();
  p.show();
  p.dialog->answers = {listed};
  p.click("addButton");
  p.click("scanButton");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !p.home().busy(); }, 60000));
  // A file read before that has since changed keeps what it showed: only a
  // scan of the whole list would read it again.
  ASSERT_TRUE(qrImage(QStringLiteral("changed")).save(listed.first()));

  QGuiApplication::clipboard()->setImage(qrImage("https://example.com/alone"));
  QTest::keyClick(p.window.get(), Qt::Key_V, Qt::ControlModifier);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return p.home().fileCount() == 41 && !p.home().busy() && p.home().hasResults(); },
      20000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !p.home().busy(); }, 20000));
  Program::settle();
  auto* list = qobject_cast<QQuickItem*>(p.find("resultList"));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->property("currentIndex").toInt(), 40);
  QQuickItem* pasted = p.row("resultList", 40);
  ASSERT_NE(pasted, nullptr);
  EXPECT_EQ(p.rowText(pasted, "rowDetail"), "https://example.com/alone");
  // In view: the row lies within the list's visible part.
  const QRectF shown = pasted->mapRectToItem(list, QRectF(0, 0, pasted->width(), pasted->height()));
  EXPECT_GE(shown.top(), 0);
  EXPECT_LE(shown.bottom(), list->height());
  EXPECT_EQ(p.rowText(p.row("resultList", 0), "rowDetail"), "listed 0");
}

TEST(HomePaste, FilesAreAddedAsAddressesOrAsLinesOfText) {
  QTemporaryDir data;
  QTemporaryDir images;
  for (const char* name : {"a.png", "b.png", "c.png"})
    touch(images.filePath(QString::fromLatin1(name)));
  Program p(data.path());
  ASSERT_TRUE(p.result.started) << p.result.error.toStdString();

  // Where nothing is added, the message says why.
  const struct {
    const char* what;
    QStringList urls;
    QString text;
    int listed;
    const char* message = nullptr;
  } cases[] = {
      {"addresses", {images.filePath("a.png")}, {}, 1},
      {"file:// lines", {}, QUrl::fromLocalFile(images.filePath("b.png")).toString() + "\r\n", 2},
      {"paths", {}, images.filePath("c.png") + "\n" + images.filePath("a.png"), 3},
      {"other text",
       {},
       images.filePath("c.png") + "\nhello",
       3,
       "The clipboard holds no image or file to add"},
      {"a listed file again", {images.filePath("a.png")}, {}, 3, "Already in the list"},
  };
  for (const auto& c : cases) {
    auto* mime = new QMimeData;
    QList<QUrl> urls;
    for (const QString& path : c.urls) urls.append(QUrl::fromLocalFile(path));
    if (!urls.isEmpty()) mime->setUrls(urls);
    if (!c.text.isEmpty()) mime->setText(c.text);
    QGuiApplication::clipboard()->setMimeData(mime);
    p.click("pasteButton");
    EXPECT_EQ(p.home().fileCount(), c.listed) << c.what;
    if (c.message) {
      EXPECT_EQ(p.find("snackBarText")->property("text").toString(), c.message) << c.what;
    }
  }
  EXPECT_FALSE(QFileInfo::exists(pastedFolder(data)));
}

// A folder that cannot be made, and a full disk: the same message, nothing
// listed, and no empty copy left behind.
TEST(HomePaste, AnImageThatCannotBeWrittenIsReported) {
  for (const bool fullDisk : {false, true}) {
    QTemporaryDir data;
    if (!fullDisk) touch(pastedFolder(data));  // a file where the folder should be
    Program p(data.path());
    ASSERT_TRUE(p.result.started) << p.result.error.toStdString();
    p.show();
    QGuiApplication::clipboard()->setImage(qrImage("x"));
    {
#ifdef Q_OS_LINUX
      std::optional<FullDisk> full;
      if (fullDisk) full.emplace(64);
#else
      if (fullDisk) break;
#endif
      p.click("pasteButton");
      ASSERT_TRUE(
          QTest::qWaitFor([&] { return p.find("snackBar")->property("visible").toBool(); }, 5000));
    }
    EXPECT_EQ(p.find("snackBarText")->property("text").toString(),
              "The pasted image could not be saved")
        << fullDisk;
    EXPECT_EQ(p.home().fileCount(), 0) << fullDisk;
    if (fullDisk) {
      EXPECT_EQ(pastedNames(data), QStringList()) << "an empty copy was left";
    }
  }
}

// A copy goes only when this program took it out of its own list: another
// window on the same settings folder, whose list never held it and whose save
// drops it from the stored list, and a later start, which reads that list,
// leave it alone. The settings folder is
// reached through a link, and the copy still goes with its row.
TEST(HomePaste, CopiesGoOnlyWhenThisProgramTakesThemOutOfItsList) {
  PELMARO_LINUX_ONLY(
      "a folder reached through a symbolic link; QFile::link makes a .lnk shortcut on Windows");
  QTemporaryDir root;
  ASSERT_TRUE(QDir(root.path()).mkpath("data"));
  ASSERT_TRUE(QFile::link(root.filePath("data"), root.filePath("via")));
  const QDir folder(QDir(root.filePath("data")).filePath("pelmaro/pasted"));
  const QStringList none;
  const auto copies = [&] { return folder.entryList({"pasted-*.png"}, QDir::Files); };

  Program a(root.filePath("via"));
  ASSERT_TRUE(a.result.started) << a.result.error.toStdString();
  {
    Program b(root.filePath("data"));
    ASSERT_TRUE(b.result.started) << b.result.error.toStdString();
    QGuiApplication::clipboard()->setImage(qrImage("https://example.com/mine"));
    a.home().intake()->paste();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return a.home().fileCount() == 1 && !a.home().busy(); }, 20000));
    ASSERT_EQ(copies().size(), 1);
    touch(folder.filePath("notes.png"));

    QTemporaryDir images;
    touch(images.filePath("own.png"));
    b.dialog->answers = {{images.filePath("own.png")}};
    b.click("addButton");
    b.click("clearButton");
    b.home().undo()->letGo();
    EXPECT_EQ(copies().size(), 1) << "the other window's removal";
  }
  {
    Program c(root.filePath("data"));
    ASSERT_TRUE(c.result.started) << c.result.error.toStdString();
    EXPECT_EQ(copies().size(), 1) << "a start whose stored list lost it";
  }

  a.click("clearButton");
  a.home().undo()->letGo();
  EXPECT_EQ(copies(), none);
  EXPECT_TRUE(QFileInfo::exists(folder.filePath("notes.png")));
}

}  // namespace
