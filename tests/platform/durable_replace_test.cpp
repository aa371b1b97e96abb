#include "platform/os/durable_replace.h"

#include "test_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#ifdef __linux__
#include "../support/full_disk.h"
#endif
#include <iterator>

namespace ambrel::os {
namespace {

using testing::readAll;
using testing::TestFolder;

void writeAll(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

TEST(DurableReplace, CreatesThenReplacesAndLeavesNoTemporaryFile) {
  const TestFolder dir;
  const auto target = dir / "settings.json";
  const auto temp = dir / "settings.json.tmp";

  ASSERT_FALSE(replaceFileDurably(target, temp, "{\n  \"a\": \"1\"\n}").has_value());
  EXPECT_EQ(readAll(target), "{\n  \"a\": \"1\"\n}");

  writeAll(temp, "a stale half-written file from an earlier run, longer than the new one");
  ASSERT_FALSE(replaceFileDurably(target, temp, "{}").has_value());
  EXPECT_EQ(readAll(target), "{}");
  EXPECT_FALSE(std::filesystem::exists(temp));
}

// A temporary file left as a link (by accident or by someone who may write
// into the folder) is replaced, not written through: the file it points at
// keeps its content.
TEST(DurableReplace, NeverWritesThroughALinkAtTheTemporaryName) {
  const TestFolder dir;
  const auto target = dir / "settings.json";
  const auto temp = dir / "settings.json.tmp";
  const auto elsewhere = dir / "someone else's file";
  writeAll(elsewhere, "theirs");
  std::error_code linkError;
  std::filesystem::create_symlink(elsewhere, temp, linkError);
  if (linkError) GTEST_SKIP() << "no symbolic links here: " << linkError.message();

  ASSERT_FALSE(replaceFileDurably(target, temp, "{}").has_value());
  EXPECT_EQ(readAll(target), "{}");
  EXPECT_EQ(readAll(elsewhere), "theirs");
  EXPECT_FALSE(std::filesystem::is_symlink(target));
}

#ifdef __linux__
// The file list on a full disk: the write fails and says so, and the list
// stored before stays whole.
TEST(DurableReplace, AFullDiskFailsAndKeepsTheOldFile) {
  const TestFolder dir;
  const auto target = dir / "settings.json";
  const auto temp = dir / "settings.json.tmp";
  ASSERT_FALSE(replaceFileDurably(target, temp, "{\"kept\": true}").has_value());
  std::optional<OsError> error;
  {
    const FullDisk full(8);
    error = replaceFileDurably(target, temp, std::string(5000, ' '));
  }
  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->message.find("cannot write"), std::string::npos) << error->message;
  EXPECT_EQ(readAll(target), "{\"kept\": true}");
  EXPECT_FALSE(std::filesystem::exists(temp));
}
#endif

TEST(DurableReplace, NonAsciiPathsAndContent) {
  const TestFolder dir;
  const auto folder = dir / "Настройки 設定";
  std::filesystem::create_directories(folder);
  const auto target = folder / "settings.json";
  const std::string text = "{\n  \"x\": \"Čeština 中文 \\\\ \\\"\"\n}";
  ASSERT_FALSE(replaceFileDurably(target, folder / "settings.json.tmp", text).has_value());
  EXPECT_EQ(readAll(target), text);
}

// Neither the rename nor the copy can put a file where a folder stands: the
// write fails with a message naming the place, and nothing is left behind.
TEST(DurableReplace, FolderAtTheTargetFailsAndRemovesTheTemporaryFile) {
  const TestFolder dir;
  const auto target = dir / "settings.json";
  std::filesystem::create_directories(target / "blocker");
  const auto temp = dir / "settings.json.tmp";

  const auto error = replaceFileDurably(target, temp, "{}");
  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->message.find("settings.json"), std::string::npos) << error->message;
  EXPECT_FALSE(std::filesystem::exists(temp));
  EXPECT_TRUE(std::filesystem::is_directory(target / "blocker"));
}

TEST(DurableReplace, MissingFolderFailsAtTheTemporaryFile) {
  const TestFolder dir;
  const auto folder = dir / "gone";
  const auto error =
      replaceFileDurably(folder / "settings.json", folder / "settings.json.tmp", "{}");
  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->message.find("cannot create"), std::string::npos) << error->message;
  EXPECT_NE(error->message.find("settings.json.tmp"), std::string::npos) << error->message;
  EXPECT_FALSE(std::filesystem::exists(folder));
}

}  // namespace
}  // namespace ambrel::os
