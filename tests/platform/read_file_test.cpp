#include "platform/os/read_file.h"

#include "test_folder.h"

#include <gtest/gtest.h>

#include <fstream>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace ambrel::os {
namespace {

using testing::TestFolder;
using Status = FileContent::Status;

TEST(ReadRegularFile, ReadsOnlyRegularFilesUpToTheLimit) {
  const TestFolder dir;
  std::ofstream(dir / "small.json", std::ios::binary) << "{\"a\": \"\xC3\xA9\"}";
  std::ofstream(dir / "empty.json", std::ios::binary);
  std::filesystem::create_directories(dir / "folder.json");

  const FileContent small = readRegularFile(dir / "small.json", 11);
  EXPECT_EQ(small.status, Status::ok);
  EXPECT_EQ(small.bytes, "{\"a\": \"\xC3\xA9\"}");
  EXPECT_EQ(readRegularFile(dir / "empty.json", 13).status, Status::ok);
  EXPECT_EQ(readRegularFile(dir / "small.json", 10).status, Status::tooLarge);
  EXPECT_EQ(readRegularFile(dir / "missing.json", 13).status, Status::missing);
  EXPECT_EQ(readRegularFile(dir / "missing" / "x.json", 13).status, Status::missing);
  EXPECT_EQ(readRegularFile(dir / "folder.json", 13).status, Status::notRegular);
}

#ifndef _WIN32
TEST(ReadRegularFile, AFifoIsReportedNotWaitedOn) {
  const TestFolder dir;
  ASSERT_EQ(::mkfifo((dir / "settings.json").c_str(), 0600), 0);
  EXPECT_EQ(readRegularFile(dir / "settings.json", 1024).status, Status::notRegular);
}
#endif

}  // namespace
}  // namespace ambrel::os
