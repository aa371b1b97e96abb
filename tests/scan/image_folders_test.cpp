#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "fixture_path.h"
#include "logic/operations/image_folders.h"
#include "logic/operations/scan_ops.h"
#include "platform/native_path.h"
#include "touch_file.h"

namespace {

QStringList relative(const QTemporaryDir& root, const QStringList& paths) {
  QStringList out;
  for (const QString& path : paths) out.append(QDir(root.path()).relativeFilePath(path));
  return out;
}

TEST(ImageFolders, ListsImagesTopFolderFirstInNaturalOrder) {
  QTemporaryDir root;
  for (const char* name :
       {"10.png", "2.png", "B.JPG", "a.Jpeg", "notes.txt", "png", ".hidden.png", "sub/3.gif",
        "sub/deeper/1.bmp", "sub/.secret/x.png", ".cache/y.png", "sub10/z.png", "sub2/z.png"}) {
    touch(root.filePath(QString::fromLatin1(name)));
  }
  // A link back to the top would list the tree again and again.
  ASSERT_TRUE(QFile::link(root.path(), root.filePath("loop")));
#ifdef Q_OS_UNIX
  ASSERT_EQ(::mkfifo(QFile::encodeName(root.filePath("pipe.png")).constData(), 0600), 0);
#endif

  EXPECT_EQ(relative(root, pelmaro::imageFilesIn(root.path())),
            (QStringList{"2.png", "10.png", "a.Jpeg", "B.JPG", "sub/3.gif", "sub/deeper/1.bmp",
                         "sub2/z.png", "sub10/z.png"}));
}

TEST(ImageFolders, TellsImagesByExtensionInAnyCase) {
  const struct {
    const char* name;
    bool listed;
  } cases[] = {{"a.png", true},  {"a.PNG", true},      {"a.jpg", true},  {"a.JpG", true},
               {"a.jpeg", true}, {"a.bmp", true},      {"a.gif", true},  {"a.txt", false},
               {"a", false},     {"a.png.txt", false}, {"a.pngx", false}};
  for (const auto& c : cases) {
    QTemporaryDir root;
    touch(root.filePath(QString::fromLatin1(c.name)));
    EXPECT_EQ(pelmaro::imageFilesIn(root.path()).size(), c.listed ? 1 : 0) << c.name;
  }
  EXPECT_TRUE(pelmaro::imageFilesIn(QStringLiteral("/no/such/folder")).isEmpty());
}

TEST(ImageFolders, StopsWhenAsked) {
  QTemporaryDir root;
  for (const char* name : {"1.png", "a/2.png", "b/3.png"}) touch(root.filePath(name));
  EXPECT_TRUE(pelmaro::imageFilesIn(root.path(), [] { return true; }).isEmpty());
  // Asked to stop after the top folder: its subfolders are never read.
  int asked = 0;
  EXPECT_EQ(relative(root, pelmaro::imageFilesIn(root.path(), [&asked] { return ++asked > 1; })),
            QStringList{"1.png"});
}

#ifdef Q_OS_UNIX
// Names on Linux are bytes: Latin-1 names from an old disk or archive are not
// UTF-8, yet their images and documents are listed and read.
TEST(ImageFolders, KeepsNamesThatAreNotUtf8AndTheirFilesAreRead) {
  QTemporaryDir root;
  const QByteArray top = QFile::encodeName(root.path());
  ASSERT_EQ(::mkdir(top + "/\xe9t\xe9", 0700), 0);
  // Written through the system's own calls: Qt would write another name.
  const auto place = [&](const char* fixtureName, const QByteArray& name) {
    QFile source(fixture(fixtureName));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray bytes = source.readAll();
    const int fd = ::open(top + "/" + name, O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0) << name.constData();
    EXPECT_EQ(::write(fd, bytes.constData(), size_t(bytes.size())), bytes.size());
    ::close(fd);
  };
  place("hello.png", "caf\xe9.png");
  place("invoice.pdf", "re\xe7u.pdf");
  place("hello.png", "\xe9t\xe9/\xff.png");

  const QStringList found = pelmaro::imageFilesIn(root.path());
  QList<QByteArray> names;
  for (const QString& path : found) names.append(ambrel::nativePath(path).mid(top.size() + 1));
  EXPECT_EQ(names, (QList<QByteArray>{"caf\xe9.png", "re\xe7u.pdf", "\xe9t\xe9/\xff.png"}));

  const QList<pelmaro::ScanOutcome> outcomes = pelmaro::ScanOps::scan(found).result();
  ASSERT_EQ(outcomes.size(), 3);
  for (const pelmaro::ScanOutcome& o : outcomes) {
    EXPECT_TRUE(o.text().has_value()) << qPrintable(o.error().value_or(QString()));
  }
}

// A tree deeper than the longest path the system opens: the image at its
// bottom is found through its folders and named as too long to open, by the
// window's reading and by the command line, never left out.
TEST(ImageFolders, FilesDeeperThanThePathLimitAreListedAndNamed) {
  QTemporaryDir root;
  int fd = ::open(QFile::encodeName(root.path()).constData(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(fd, 0);
  const QByteArray step(200, 'd');
  QByteArray deep = QFile::encodeName(root.path());
  while (deep.size() < 4300) {
    ASSERT_EQ(::mkdirat(fd, step.constData(), 0700), 0);
    const int next = ::openat(fd, step.constData(), O_RDONLY | O_DIRECTORY);
    ::close(fd);
    ASSERT_GE(next, 0);
    fd = next;
    deep += "/" + step;
  }
  QFile source(fixture("hello.png"));
  ASSERT_TRUE(source.open(QIODevice::ReadOnly));
  const QByteArray bytes = source.readAll();
  const int image = ::openat(fd, "deep.png", O_WRONLY | O_CREAT | O_EXCL, 0600);
  ::close(fd);
  ASSERT_GE(image, 0);
  EXPECT_EQ(::write(image, bytes.constData(), size_t(bytes.size())), bytes.size());
  ::close(image);

  const QStringList found = pelmaro::imageFilesIn(root.path());
  ASSERT_EQ(found.size(), 1);
  EXPECT_EQ(ambrel::nativePath(found.first()), deep + "/deep.png");
  const pelmaro::ScanOutcome outcome = pelmaro::ScanOps::scanOne(found.first());
  EXPECT_EQ(outcome.failureKind(), pelmaro::ScanFailure::pathTooLong);

  QProcess cli;
  cli.start(QStringLiteral(PELMARO_SCAN_EXE), {root.path()});
  ASSERT_TRUE(cli.waitForFinished(60000));
  const QByteArray out = cli.readAllStandardOutput();
  EXPECT_TRUE(out.startsWith(deep + "/deep.png\tThe path is too long to open ("))
      << out.left(200).constData();

  // What the temporary folder cannot remove by its paths.
  QProcess::execute("rm", {"-rf", root.path()});
}
#endif

}  // namespace
