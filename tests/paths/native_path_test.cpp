#include "platform/native_path.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace ambrel {
namespace {

#ifndef _WIN32

// Names as the file system may hold them, and the text they become.
TEST(NativePath, EveryByteSequenceSurvivesTheRoundTrip) {
  struct Case {
    QByteArray bytes;
    QString text;
  };
  const Case cases[] = {
      {"/tmp/plain.png", u"/tmp/plain.png"_qs},
      {"/tmp/\xC3\xA9t\xC3\xA9 \xE4\xB8\xAD \xF0\x9F\x98\x80.png", u"/tmp/été 中 😀.png"_qs},
      {"/tmp/\xFF.png", u"/tmp/\xDCFF.png"_qs},                           // never UTF-8
      {"/tmp/caf\xE9.png", u"/tmp/caf\xDCE9.png"_qs},                     // Latin-1
      {"/tmp/\xE2\x82.png", u"/tmp/\xDCE2\xDC82.png"_qs},                 // cut short
      {"/tmp/\xC0\xAF.png", u"/tmp/\xDCC0\xDCAF.png"_qs},                 // overlong "/"
      {"/tmp/\xED\xA0\x80.png", u"/tmp/\xDCED\xDCA0\xDC80.png"_qs},       // an encoded surrogate
      {"/tmp/\xF4\x90\x80\x80", u"\x2Ftmp/\xDCF4\xDC90\xDC80\xDC80"_qs},  // past U+10FFFF
  };
  for (const Case& c : cases) {
    const QString text = pathFromNative(c.bytes);
    EXPECT_EQ(text, c.text) << c.bytes.toHex().constData();
    EXPECT_EQ(nativePath(text), c.bytes) << c.bytes.toHex().constData();
    EXPECT_EQ(hasLoneSurrogates(text), c.bytes != c.text.toUtf8()) << c.bytes.toHex().constData();
  }
  // A real character made of a surrogate pair is not a kept byte.
  EXPECT_EQ(nativePath(u"\U0001DC80"_qs), QByteArray("\xF0\x9D\xB2\x80"));
}

TEST(NativePath, FileUrlsKeepTheirBytes) {
  EXPECT_EQ(nativePath(pathFromLocalUrl(QUrl("file:///tmp/%FF%20a.png"))),
            QByteArray("/tmp/\xFF a.png"));
  EXPECT_EQ(pathFromLocalUrl(QUrl("file:///tmp/%C3%A9.png")), u"/tmp/é.png"_qs);
  EXPECT_EQ(pathFromLocalUrl(QUrl("https://example.com/a.png")), QString());
}

// The file is found and opened under its own bytes; Qt's own conversion
// would look for a name with U+FFFD in it.
TEST(NativePath, FilesWithNamesThatAreNotUtf8AreFoundAndOpened) {
  QTemporaryDir dir;
  const QByteArray name = QFile::encodeName(dir.path()) + "/caf\xE9.png";
  {
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "data", 4), 4);
    ::close(fd);
  }
  const QString path = pathFromNative(name);
  EXPECT_TRUE(isExistingFile(path));
  EXPECT_FALSE(QFile::exists(path));
  QFile file;
  ASSERT_EQ(openForReading(file, path), std::nullopt);
  EXPECT_EQ(file.readAll(), "data");

  EXPECT_FALSE(isExistingFile(pathFromNative(QFile::encodeName(dir.path()))));  // a folder
  QFile missing;
  EXPECT_TRUE(openForReading(missing, path + "x").has_value());
}

TEST(NativePath, AFifoIsNoFileAndDoesNotBlock) {
  QTemporaryDir dir;
  const QString path = dir.filePath("pipe.png");
  ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
  EXPECT_FALSE(isExistingFile(path));
  QFile file;
  EXPECT_EQ(openForReading(file, path), std::nullopt);  // opened, not waited on
}

#endif

TEST(NativePath, LoneSurrogates) {
  EXPECT_FALSE(hasLoneSurrogates(u"plain é 中 😀"_qs));
  EXPECT_TRUE(hasLoneSurrogates(QString(QChar(0xDC80))));
  EXPECT_TRUE(hasLoneSurrogates(u"a"_qs + QChar(0xD800)));
  EXPECT_TRUE(hasLoneSurrogates(QString(QChar(0xDC00)) + QChar(0xD800)));
}

}  // namespace
}  // namespace ambrel
