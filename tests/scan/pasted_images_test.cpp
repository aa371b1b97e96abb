#include <gtest/gtest.h>

#include "linux_only.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "logic/operations/pasted_images.h"
#include "touch_file.h"

namespace {

TEST(PastedImages, FolderIsInsideTheSettingsFolder) {
  EXPECT_EQ(pelmaro::pastedFolder("/data/pelmaro"), "/data/pelmaro/pasted");
}

TEST(PastedImages, OnlyTheProgramsNamesDirectlyInsideCount) {
  const QString folder = "/data/pelmaro/pasted";
  const struct {
    const char* path;
    bool pasted;
  } cases[] = {
      {"/data/pelmaro/pasted/pasted-2026-12-15_123456.png", true},
      {"/data/pelmaro/pasted/pasted-2026-12-15_123456-2.png", true},
      {"/data/pelmaro/pasted/../pasted/pasted-1.png", true},
      {"/data/pelmaro/pasted/photo.png", false},
      {"/data/pelmaro/pasted/pasted-1.jpg", false},
      {"/data/pelmaro/pasted/sub/pasted-1.png", false},
      {"/data/pelmaro/pasted-1.png", false},
      {"/data/pelmaro/pasted/../pasted-1.png", false},
      {"/elsewhere/pasted/pasted-1.png", false},
      {"", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pelmaro::isPasted(QString::fromLatin1(c.path), folder), c.pasted) << c.path;
  }
}

TEST(PastedImages, NamesByTimeAndCountsOnWhenTaken) {
  QTemporaryDir root;
  const QString folder = pelmaro::pastedFolder(root.path());
  const QDateTime when(QDate(2026, 12, 15), QTime(12, 34, 56));
  QStringList names;
  for (int i = 0; i < 3; ++i)
    names.append(QFileInfo(pelmaro::reservePastedPath(folder, when)).fileName());
  EXPECT_EQ(names, (QStringList{"pasted-2026-12-15_123456.png", "pasted-2026-12-15_123456-2.png",
                                "pasted-2026-12-15_123456-3.png"}));
}

// Nothing but the program's own names directly inside a folder that is not a
// link: a link, a folder, another name, a deeper file and a file of a folder
// that the pasted folder links to all stay.
TEST(PastedImages, DeletesOnlyItsOwnCopies) {
  PELMARO_LINUX_ONLY("symbolic links; QFile::link makes a .lnk shortcut on Windows");
  QTemporaryDir root;
  const QString folder = pelmaro::pastedFolder(root.path());
  const QDir dir(folder);
  for (const char* name : {"pasted-1.png", "notes.png", "pasted-3.jpg", "sub/pasted-4.png"}) {
    touch(dir.filePath(QString::fromLatin1(name)));
  }
  ASSERT_TRUE(dir.mkdir("pasted-5.png"));
  touch(root.filePath("outside.png"));
  ASSERT_TRUE(QFile::link(root.filePath("outside.png"), dir.filePath("pasted-6.png")));
  touch(root.filePath("elsewhere/pasted-7.png"));
  ASSERT_TRUE(QFile::link(root.filePath("elsewhere"), root.filePath("linked")));

  for (const char* name : {"pasted-1.png", "notes.png", "pasted-3.jpg", "sub/pasted-4.png",
                           "pasted-5.png", "pasted-6.png"}) {
    pelmaro::deletePasted(dir.filePath(QString::fromLatin1(name)), folder);
  }
  pelmaro::deletePasted(root.filePath("linked/pasted-7.png"), root.filePath("linked"));

  const struct {
    const char* name;
    bool kept;
  } cases[] = {
      {"pasted/pasted-1.png", false}, {"pasted/notes.png", true},
      {"pasted/pasted-3.jpg", true},  {"pasted/sub/pasted-4.png", true},
      {"pasted/pasted-5.png", true},  {"pasted/pasted-6.png", true},
      {"outside.png", true},          {"elsewhere/pasted-7.png", true},
  };
  for (const auto& c : cases) {
    const QFileInfo info(root.filePath(QString::fromLatin1(c.name)));
    EXPECT_EQ(info.exists() || info.isSymLink(), c.kept) << c.name;
  }
}

// A settings folder reached through a link resolves to the real one, also
// where its inner folders do not exist yet.
TEST(PastedImages, ResolvesTheFolderThroughLinks) {
  PELMARO_LINUX_ONLY("symbolic links; QFile::link makes a .lnk shortcut on Windows");
  QTemporaryDir root;
  ASSERT_TRUE(QDir(root.path()).mkpath("real/settings"));
  ASSERT_TRUE(QFile::link(root.filePath("real"), root.filePath("via")));
  const QString real = QFileInfo(root.filePath("real")).canonicalFilePath();
  EXPECT_EQ(pelmaro::resolvedFolder(root.filePath("via/settings")), real + "/settings");
  EXPECT_EQ(pelmaro::resolvedFolder(root.filePath("via/settings/not/yet/")),
            real + "/settings/not/yet");
  EXPECT_EQ(pelmaro::resolvedFolder(root.filePath("via/../real/settings")), real + "/settings");
}

TEST(PastedImages, DeletesAListedCopyButNothingElse) {
  QTemporaryDir root;
  const QString folder = pelmaro::pastedFolder(root.path());
  touch(QDir(folder).filePath("pasted-1.png"));
  touch(root.filePath("pasted-1.png"));
  pelmaro::deletePasted(root.filePath("pasted-1.png"), folder);
  pelmaro::deletePasted(QDir(folder).filePath("pasted-1.png"), folder);
  EXPECT_TRUE(QFileInfo::exists(root.filePath("pasted-1.png")));
  EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath("pasted-1.png")));
}

}  // namespace
