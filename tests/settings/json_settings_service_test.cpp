#include "services/settings/json_settings_service.h"
#include "services/settings/settings_json_format.h"
#include "services/settings/settings_write_error.h"
#include "test_support.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace ambrel {
namespace {

using testing::readAll;
using testing::succeeded;
using testing::writeAll;

class JsonSettingsServiceTest : public ::testing::Test {
 protected:
  QString file() const { return dir_.filePath("settings.json"); }
  QString tempFile() const { return dir_.filePath("settings.json.tmp"); }

  QTemporaryDir dir_;
};

TEST_F(JsonSettingsServiceTest, FreshFolderIsCreatedAndFirstWriteHoldsOneEntry) {
  const QString folder = dir_.filePath("Ambrel/pelmaro");
  JsonSettingsService store(folder);

  EXPECT_TRUE(QFileInfo(folder).isDir());
  for (const char* key : {"locale", "themeMode", "qrs.files"}) {
    EXPECT_EQ(store.getString(key), std::nullopt) << key;
  }
  EXPECT_FALSE(QFileInfo::exists(folder + "/settings.json"));

  ASSERT_TRUE(succeeded(store.setString("locale", "de")));
  EXPECT_EQ(readAll(folder + "/settings.json"), QByteArray("{\n  \"locale\": \"de\"\n}"));
  EXPECT_FALSE(QFileInfo::exists(folder + "/settings.json.tmp"));
}

struct UnusableFile {
  const char* name;
  QByteArray content;
  friend void PrintTo(const UnusableFile& c, std::ostream* os) { *os << c.name; }
};

class UnusableFileTest : public JsonSettingsServiceTest,
                         public ::testing::WithParamInterface<UnusableFile> {};

QByteArray nested(int depth) {
  return "{\"x\": " + QByteArray(depth, '[') + QByteArray(depth, ']') + "}";
}

// Whatever cannot be read as an object loads nothing and stays on disk as it
// was until the first write, which keeps it beside as settings.json.bad (and
// says so) before writing the values of this run.
TEST_P(UnusableFileTest, LoadsNothingAndIsKeptAsideByTheFirstWrite) {
  ASSERT_TRUE(writeAll(file(), GetParam().content));
  ASSERT_TRUE(writeAll(dir_.filePath("settings.json.bad"), "an older generation"));
  JsonSettingsService store(dir_.path());

  EXPECT_EQ(store.getString("themeMode"), std::nullopt);
  EXPECT_EQ(readAll(file()), GetParam().content);

  ::testing::internal::CaptureStderr();
  ASSERT_TRUE(succeeded(store.setString("locale", "fr")));
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(readAll(file()), QByteArray("{\n  \"locale\": \"fr\"\n}"));
  EXPECT_EQ(readAll(dir_.filePath("settings.json.bad")), GetParam().content);
  EXPECT_NE(said.find("settings.json.bad"), std::string::npos) << said;

  // Kept once: later writes leave the copy alone.
  ASSERT_TRUE(writeAll(dir_.filePath("settings.json.bad"), "moved on"));
  ASSERT_TRUE(succeeded(store.setString("locale", "de")));
  EXPECT_EQ(readAll(dir_.filePath("settings.json.bad")), QByteArray("moved on"));
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnusableFileTest,
    ::testing::Values(UnusableFile{"array", "[1, 2]"},
                      UnusableFile{"cut", "{\n  \"themeMode\": \"dark\",\n  \"loc"},
                      UnusableFile{"invalidUtf8", "{\"themeMode\": \"dark\", \"x\": \"\xff\xfe\"}"},
                      UnusableFile{"string", "\"themeMode\""}, UnusableFile{"null", "null"},
                      UnusableFile{"number", "5"}, UnusableFile{"empty", ""},
                      UnusableFile{"nestedTooDeep", nested(kMaxSettingsDepth)},
                      UnusableFile{"nested100000Deep", nested(100000)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(JsonSettingsServiceTest, NestingUpToTheLimitLoadsAndIsWrittenBack) {
  const QByteArray deepest = nested(kMaxSettingsDepth - 1);
  ASSERT_TRUE(writeAll(file(), deepest));
  JsonSettingsService store(dir_.path());
  ASSERT_TRUE(succeeded(store.setString("locale", "fr")));
  const QByteArray written = readAll(file());
  EXPECT_TRUE(written.startsWith("{\n  \"x\": [\n    [\n")) << written.left(40).constData();
  EXPECT_FALSE(QFileInfo::exists(dir_.filePath("settings.json.bad")));
}

// Sparse, so it costs no disk: a settings file this large is not one.
TEST_F(JsonSettingsServiceTest, HugeFileIsNotReadAndIsKeptAside) {
  {
    QFile huge(file());
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.resize(qint64(1) << 32));
  }
  JsonSettingsService store(dir_.path());
  ASSERT_TRUE(succeeded(store.setString("locale", "fr")));
  EXPECT_EQ(readAll(file()), QByteArray("{\n  \"locale\": \"fr\"\n}"));
  EXPECT_EQ(QFileInfo(dir_.filePath("settings.json.bad")).size(), qint64(1) << 32);
}

#ifndef _WIN32
// A FIFO nobody writes to would block a plain open for ever.
TEST_F(JsonSettingsServiceTest, FifoIsNeitherWaitedOnNorKept) {
  ASSERT_EQ(::mkfifo(QFile::encodeName(file()).constData(), 0600), 0);
  JsonSettingsService store(dir_.path());
  EXPECT_EQ(store.getString("locale"), std::nullopt);
  ASSERT_TRUE(succeeded(store.setString("locale", "fr")));
  EXPECT_EQ(readAll(file()), QByteArray("{\n  \"locale\": \"fr\"\n}"));
  EXPECT_FALSE(QFileInfo::exists(dir_.filePath("settings.json.bad")));
}
#endif

// A member given twice keeps its first place and its last value, also among
// many: the load builds each object in one pass.
TEST(SettingsJsonFormatTest, ManyMembersAndRepeatedKeys) {
  std::string text = "{\"b\": 1, \"a\": {\"y\": 1, \"x\": 2, \"y\": 3}";
  for (int i = 0; i < 100000; ++i) text += ",\"k" + std::to_string(i) + "\": " + std::to_string(i);
  text += ", \"b\": \"last\"}";
  const DecodedSettings decoded = decodeSettings(text);
  ASSERT_FALSE(decoded.problem.has_value()) << *decoded.problem;
  const SettingsMap& map = decoded.map;
  ASSERT_EQ(map.size(), 100002u);
  EXPECT_EQ(map.begin().key(), "b");
  EXPECT_EQ(map["b"], "last");
  EXPECT_EQ(map["a"].dump(), R"({"y":3,"x":2})");
  EXPECT_EQ(map["k99999"], 99999);
  EXPECT_EQ(std::prev(map.end()).key(), "k99999");
}

TEST_F(JsonSettingsServiceTest, UnreadableSettingsFileLoadsNothing) {
  // A folder in the file's place cannot be read as a file.
  ASSERT_TRUE(QDir(dir_.path()).mkpath("settings.json"));
  JsonSettingsService store(dir_.path());
  EXPECT_EQ(store.getString("themeMode"), std::nullopt);
}

TEST_F(JsonSettingsServiceTest, ValuesOfOtherTypesAndUnknownKeysStayInPlace) {
  const QByteArray original =
      "{\"themeMode\": 5, \"window\": {\"sizes\": [1, {}, []], \"flags\": {}}, "
      "\"locale\": \"en\", \"ok\": true, \"none\": null}";
  ASSERT_TRUE(writeAll(file(), original));
  JsonSettingsService store(dir_.path());

  EXPECT_EQ(store.getString("themeMode"), std::nullopt);
  EXPECT_EQ(store.getString("window"), std::nullopt);
  EXPECT_EQ(store.getString("locale"), QString("en"));

  store.setString("qrs.files", "[]");
  ASSERT_TRUE(succeeded(store.setString("locale", "ru")));
  EXPECT_EQ(readAll(file()), QByteArray(R"({
  "themeMode": 5,
  "window": {
    "sizes": [
      1,
      {},
      []
    ],
    "flags": {}
  },
  "locale": "ru",
  "ok": true,
  "none": null,
  "qrs.files": "[]"
})"));
}

TEST_F(JsonSettingsServiceTest, WritesEscapesOnlyWhatJsonRequires) {
  JsonSettingsService store(dir_.path());
  const QString paths = R"(["C:\\Users\\Ann\\a.png","D:\\\"q\".png"])";
  const QString mixed = QString::fromUtf8("Čeština 中文 한국어\ttab\nline");

  store.setString("qrs.files", paths);
  ASSERT_TRUE(succeeded(store.setString("text", mixed)));

  EXPECT_EQ(readAll(file()), QByteArray(R"({
  "qrs.files": "[\"C:\\\\Users\\\\Ann\\\\a.png\",\"D:\\\\\\\"q\\\".png\"]",
  "text": "Čeština 中文 한국어\ttab\nline"
})"));

  JsonSettingsService reloaded(dir_.path());
  EXPECT_EQ(reloaded.getString("qrs.files"), paths);
  EXPECT_EQ(reloaded.getString("text"), mixed);
}

TEST(SettingsJsonFormatTest, EmptyContainersAreWrittenClosed) {
  EXPECT_EQ(encodeSettings(SettingsMap::object()), "{}");
  SettingsMap map = SettingsMap::object();
  map["a"] = SettingsMap::array();
  map["b"] = SettingsMap::object();
  EXPECT_EQ(encodeSettings(map), "{\n  \"a\": [],\n  \"b\": {}\n}");
}

TEST_F(JsonSettingsServiceTest, BurstOfWritesRunsInOrderAndKeepsFirstSetOrder) {
  JsonSettingsService store(dir_.path());

  QFuture<void> first = store.setString("qrs.files", "[\"a.png\"]");
  QFuture<void> second = store.setString("themeMode", "dark");
  QFuture<void> third = store.setString("locale", "ja");
  QFuture<void> fourth = store.setString("themeMode", "light");
  // Memory changes at once, before any write has run.
  EXPECT_EQ(store.getString("themeMode"), QString("light"));

  ASSERT_TRUE(succeeded(fourth));
  EXPECT_TRUE(first.isFinished() && second.isFinished() && third.isFinished());
  EXPECT_TRUE(succeeded(first) && succeeded(second) && succeeded(third));
  EXPECT_EQ(readAll(file()), QByteArray(R"({
  "qrs.files": "[\"a.png\"]",
  "themeMode": "light",
  "locale": "ja"
})"));
}

TEST_F(JsonSettingsServiceTest, ValuesSurviveARestart) {
  {
    JsonSettingsService store(dir_.path());
    store.setString("locale", "ko");
    ASSERT_TRUE(succeeded(store.setString("themeMode", "system")));
  }
  JsonSettingsService restarted(dir_.path());
  EXPECT_EQ(restarted.getString("locale"), QString("ko"));
  EXPECT_EQ(restarted.getString("themeMode"), QString("system"));
}

TEST_F(JsonSettingsServiceTest, StaleTemporaryFileIsIgnoredAndReplaced) {
  ASSERT_TRUE(writeAll(file(), "{\"locale\": \"de\"}"));
  ASSERT_TRUE(writeAll(tempFile(), "{\"locale\": \"xx\", \"half"));
  JsonSettingsService store(dir_.path());
  EXPECT_EQ(store.getString("locale"), QString("de"));

  ASSERT_TRUE(succeeded(store.setString("themeMode", "dark")));
  EXPECT_EQ(readAll(file()), QByteArray("{\n  \"locale\": \"de\",\n  \"themeMode\": \"dark\"\n}"));
  EXPECT_FALSE(QFileInfo::exists(tempFile()));
}

// A non-empty folder standing where settings.json belongs defeats both the
// rename and the copy that stands in for it.
TEST_F(JsonSettingsServiceTest, FailedWriteReportsTheErrorAndDoesNotStopLaterWrites) {
  ASSERT_TRUE(QDir(dir_.path()).mkpath("settings.json/blocker"));
  JsonSettingsService store(dir_.path());

  QFuture<void> failing = store.setString("locale", "pl");
  try {
    failing.waitForFinished();
    FAIL() << "the write should have failed";
  } catch (const SettingsWriteError& error) {
    EXPECT_NE(std::string(error.what()).find("settings.json"), std::string::npos) << error.what();
  }
  EXPECT_EQ(store.getString("locale"), QString("pl"));

  ASSERT_TRUE(QDir(file()).removeRecursively());
  ASSERT_TRUE(succeeded(store.setString("themeMode", "dark")));
  EXPECT_EQ(readAll(file()), QByteArray("{\n  \"locale\": \"pl\",\n  \"themeMode\": \"dark\"\n}"));
}

TEST_F(JsonSettingsServiceTest, FolderThatCannotBeCreatedFailsConstruction) {
  ASSERT_TRUE(writeAll(dir_.filePath("plain-file"), "x"));
  EXPECT_THROW(JsonSettingsService(dir_.filePath("plain-file/sub")), std::runtime_error);
}

}  // namespace
}  // namespace ambrel
