#include "platform/os/shell_open.h"

#include <gtest/gtest.h>

namespace ambrel::os {
namespace {

TEST(ShellExecuteFailure, ValuesUpTo32AreFailuresNamingAddressAndCode) {
  EXPECT_FALSE(shellExecuteFailure("https://x.test", 33).has_value());
  EXPECT_FALSE(shellExecuteFailure("https://x.test", 42).has_value());
  const auto at32 = shellExecuteFailure("https://x.test/ü", 32);
  ASSERT_TRUE(at32.has_value());
  EXPECT_EQ(at32->message, "ShellExecuteW failed for \"https://x.test/ü\" (code 32)");
  const auto zero = shellExecuteFailure("a b", 0);
  ASSERT_TRUE(zero.has_value());
  EXPECT_EQ(zero->message, "ShellExecuteW failed for \"a b\" (code 0)");
}

}  // namespace
}  // namespace ambrel::os
