#include "json_settings_service.h"
#include "settings_json_format.h"
#include "settings_write_error.h"
#include "test_support.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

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

// Whatever cannot be read as an object loads nothing, stays on disk as it was
// until the first write, and is then replaced by the values of this run only.
TEST_P(UnusableFileTest, LoadsNothingAndIsLeftAloneUntilTheFirstWrite) {
  ASSERT_TRUE(writeAll(file(), GetParam().content));
  JsonSettingsService store(dir_.path());

  EXPECT_EQ(store.getString("themeMode"), std::nullopt);
  EXPECT_EQ(readAll(file()), GetParam().content);

  ASSERT_TRUE(succeeded(store.setString("locale", "fr")));
  EXPECT_EQ(readAll(file()), QByteArray("{\n  \"locale\": \"fr\"\n}"));
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnusableFileTest,
    ::testing::Values(UnusableFile{"array", "[1, 2]"},
                      UnusableFile{"cut", "{\n  \"themeMode\": \"dark\",\n  \"loc"},
                      UnusableFile{"invalidUtf8", "{\"themeMode\": \"dark\", \"x\": \"\xff\xfe\"}"},
                      UnusableFile{"string", "\"themeMode\""}, UnusableFile{"null", "null"},
                      UnusableFile{"number", "5"}, UnusableFile{"empty", ""}),
    [](const auto& info) { return std::string(info.param.name); });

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
