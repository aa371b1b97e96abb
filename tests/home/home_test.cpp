#include <gtest/gtest.h>

#include "fixture_path.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest/QTest>

#include "home_program.h"
#include "logic/operations/image_folders.h"

namespace {

using home_test::Program;

TEST(HomeScreen, AddsScansCopiesRemovesAndRestarts) {
  QTemporaryDir data;
  const QString hello = fixture("hello.png");
  const QString blank = fixture("blank.png");
  const QString note = fixture("note.txt");
  {
    Program p(data.path());
    ASSERT_TRUE(p.result.started) << p.result.error.toStdString();

    // Empty: hint, empty state, disabled clear and scan.
    EXPECT_TRUE(p.find("emptyFilesHint")->property("visible").toBool());
    EXPECT_TRUE(p.find("resultsEmptyState")->property("visible").toBool());
    EXPECT_FALSE(p.find("clearButton")->property("enabled").toBool());
    EXPECT_FALSE(p.find("scanButton")->property("enabled").toBool());
    EXPECT_EQ(p.find("scanButton")->property("text").toString(), "Decode 0 files");

    p.dialog->answers = {{hello, blank, note}};
    p.click("addButton");
    // Everything the program reads first, so images and documents show
    // together; then each kind.
    // Every type a folder is read for, WebP, TIFF and the PNM family among
    // them where the plug-ins are here; then every file.
    ASSERT_EQ(p.dialog->lastGroups.size(), 4);
    EXPECT_EQ(p.dialog->lastGroups[0].label, "All supported files");
    EXPECT_EQ(p.dialog->lastGroups[0].extensions, pelmaro::folderImageExtensions());
    for (const char* type : {"png", "jpg", "jpeg", "bmp", "gif", "pdf", "webp", "tiff", "pgm"}) {
      EXPECT_TRUE(p.dialog->lastGroups[0].extensions.contains(type)) << type;
    }
    EXPECT_EQ(p.dialog->lastGroups[1].label, "Images");
    EXPECT_FALSE(p.dialog->lastGroups[1].extensions.contains("pdf"));
    EXPECT_TRUE(p.dialog->lastGroups[1].extensions.contains("webp"));
    EXPECT_EQ(p.dialog->lastGroups[2].label, "PDF documents");
    EXPECT_EQ(p.dialog->lastGroups[2].extensions, QStringList{"pdf"});
    EXPECT_EQ(p.dialog->lastGroups[3].label, "All files");
    EXPECT_TRUE(p.dialog->lastGroups[3].extensions.isEmpty());
    EXPECT_TRUE(p.dialog->lastMultiple);
    EXPECT_EQ(p.home().fileCount(), 3);

    // The same file picked again (under another name for it) changes nothing.
    QString sameFile = hello;
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    sameFile.replace("hello.png", "HELLO.png");
#else
    sameFile.replace("/hello.png", "/./hello.png");
#endif
    p.dialog->answers = {{sameFile}};
    p.click("addButton");
    EXPECT_EQ(p.home().fileCount(), 3);
    // A cancelled dialog changes nothing either.
    p.click("addButton");
    EXPECT_EQ(p.home().fileCount(), 3);

    EXPECT_EQ(p.find("filesLine")->property("text").toString(), "3 files");
    EXPECT_EQ(p.find("scanButton")->property("text").toString(), "Decode 3 files");
    EXPECT_EQ(p.rowText(p.row("resultList", 0), "rowIcon"), "help_outline");

    p.click("scanButton");
    EXPECT_TRUE(p.home().busy());
    EXPECT_FALSE(p.find("scanButton")->property("enabled").toBool());
    EXPECT_FALSE(p.find("addButton")->property("enabled").toBool());
    EXPECT_TRUE(p.find("progressBar")->property("visible").toBool());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !p.home().busy(); }, 20000));
    Program::settle();
    EXPECT_FALSE(p.find("progressBar")->property("visible").toBool());

    QQuickItem* read = p.row("resultList", 0);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(p.rowText(read, "rowName"), "hello.png");
    EXPECT_EQ(p.rowText(read, "rowDetail"), "https://example.com/hello");
    EXPECT_EQ(p.rowText(read, "rowIcon"), "qr_code_2");
    EXPECT_TRUE(read->findChild<QObject*>("kindTag")->property("visible").toBool());
    EXPECT_EQ(read->property("kindLabel").toString(), "URL");
    // Decoded text is never read as markup, in the row or in its tooltip.
    QObject* tip = read->findChild<QObject*>("detailTip");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(p.eval(tip, "contentItem.textFormat").toInt(), Qt::PlainText);
    EXPECT_EQ(p.eval(read->findChild<QObject*>("rowDetail"), "textFormat").toInt(), Qt::PlainText);
    EXPECT_EQ(p.rowText(p.row("resultList", 1), "rowDetail"), "No QR code found");
    EXPECT_EQ(p.rowText(p.row("resultList", 1), "rowIcon"), "hide_image");
    EXPECT_EQ(p.rowText(p.row("resultList", 2), "rowDetail"), "Unsupported image");
    EXPECT_FALSE(
        p.row("resultList", 2)->findChild<QObject*>("copyButton")->property("visible").toBool());

    // Copy puts the exact text on the clipboard and says so.
    QMetaObject::invokeMethod(p.row("resultList", 0)->findChild<QObject*>("copyButton"), "clicked");
    Program::settle();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "https://example.com/hello");
    EXPECT_TRUE(p.find("snackBar")->property("visible").toBool());
    EXPECT_EQ(p.find("snackBarText")->property("text").toString(), "Copied");

    // Polish and back: texts follow, decoded texts stay.
    auto& context = *ambrel::AmbrelContext::of(*p.engine);
    context.selectLocale(9);  // pl
    Program::settle();
    EXPECT_EQ(p.find("filesLine")->property("text").toString(), "3 pliki");
    EXPECT_EQ(p.rowText(p.row("resultList", 1), "rowDetail"),
              QString::fromUtf8("Nie znaleziono kodu QR"));
    EXPECT_EQ(p.rowText(p.row("resultList", 0), "rowDetail"), "https://example.com/hello");
    context.selectLocale(0);
    Program::settle();
    EXPECT_EQ(p.find("filesLine")->property("text").toString(), "3 files");

    // Remove the middle file from the panel.
    QQuickItem* line = p.row("fileList", 1);
    QMetaObject::invokeMethod(line->findChild<QObject*>("removeButton"), "clicked");
    Program::settle();
    EXPECT_EQ(p.home().fileCount(), 2);
    EXPECT_EQ(p.rowText(p.row("resultList", 1), "rowName"), "note.txt");
  }
  {
    // A restart brings back the list, unscanned.
    Program p(data.path());
    EXPECT_EQ(p.home().fileCount(), 2);
    EXPECT_EQ(p.rowText(p.row("resultList", 0), "rowIcon"), "help_outline");
    EXPECT_EQ(p.rowText(p.row("resultList", 1), "rowName"), "note.txt");
    p.click("clearButton");
    EXPECT_EQ(p.home().fileCount(), 0);
    EXPECT_TRUE(p.find("resultsEmptyState")->property("visible").toBool());
  }
}

// A folder from the dialog or a drop adds the images inside it, in the
// listing's order, beside files already listed and without repeats.
TEST(HomeScreen, AddsTheImagesOfAFolder) {
  QTemporaryDir data;
  QTemporaryDir tree;
  ASSERT_TRUE(QDir().mkpath(tree.filePath("sub")));
  for (const char* name : {"10.png", "2.png", "sub/1.png", "note.txt", "other.gif"}) {
    ASSERT_TRUE(QFile::copy(fixture("hello.png"), tree.filePath(name)));
  }
  Program p(data.path());
  ASSERT_TRUE(p.result.started) << p.result.error.toStdString();
  const auto paths = [&p, &tree] {
    QStringList out;
    for (int i = 0; i < p.home().fileCount(); ++i)
      out.append(QDir(tree.path()).relativeFilePath(p.home().files()->pathAt(i)));
    return out;
  };
  const auto waitForListing = [&p] {
    ASSERT_TRUE(QTest::qWaitFor([&p] { return !p.home().intake()->listing(); }, 20000));
    Program::settle();
  };

  EXPECT_FALSE(p.find("listingRow")->property("visible").toBool());
  p.folderDialog->answers = {tree.path()};
  p.click("addFolderButton");
  waitForListing();
  EXPECT_EQ(paths(), (QStringList{"2.png", "10.png", "other.gif", "sub/1.png"}));
  EXPECT_FALSE(p.find("listingRow")->property("visible").toBool());
  EXPECT_TRUE(p.find("addFolderButton")->property("enabled").toBool());

  // A cancelled dialog changes nothing.
  p.click("addFolderButton");
  waitForListing();
  EXPECT_EQ(p.home().fileCount(), 4);

  // Dropped: a file and a folder, in the order dropped; known files stay once.
  p.click("clearButton");
  p.home().intake()->addDropped({QUrl::fromLocalFile(tree.filePath("note.txt")),
                                 QUrl::fromLocalFile(tree.filePath("sub")),
                                 QUrl::fromLocalFile(tree.filePath("sub/1.png"))});
  waitForListing();
  EXPECT_EQ(paths(), (QStringList{"note.txt", "sub/1.png"}));
}

// A settings file that cannot be written (a folder stands in its place): the
// list stays on screen and the user is told once that it was not stored.
TEST(HomeScreen, SaysOnceThatTheListCouldNotBeStored) {
  QTemporaryDir data;
  const QString settings = QDir(data.path()).filePath("pelmaro/settings.json");
  ASSERT_TRUE(QDir().mkpath(settings + "/blocker"));
  {
    Program p(data.path());
    ASSERT_TRUE(p.result.started) << p.result.error.toStdString();
    p.dialog->answers = {{fixture("hello.png")}, {fixture("blank.png")}};
    p.click("addButton");
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return p.find("snackBar")->property("visible").toBool(); }, 5000));
    EXPECT_EQ(p.find("snackBarText")->property("text").toString(),
              "The list of images could not be saved");
    EXPECT_EQ(p.home().fileCount(), 1);
    ASSERT_TRUE(QDir(settings).removeRecursively());
  }
}

}  // namespace
