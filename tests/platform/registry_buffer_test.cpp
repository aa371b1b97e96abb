#include "platform/os/registry.h"

#include <gtest/gtest.h>

#include <array>

namespace ambrel::os {
namespace {

struct BufferCase {
  const char* name;
  std::u16string content;  // the buffer's start; the rest stays zero
  std::uint32_t size;      // what the read reported, in bytes
  std::optional<std::u16string> expected;
};

class RegistryBuffer : public ::testing::TestWithParam<BufferCase> {};

TEST_P(RegistryBuffer, GivesTheTrimmedTextBeforeTheFirstNul) {
  std::array<char16_t, kRegistryStringBytes / 2> buffer{};
  std::copy(GetParam().content.begin(), GetParam().content.end(), buffer.begin());
  EXPECT_EQ(registryStringFromBuffer(buffer, GetParam().size), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegistryBuffer,
    ::testing::Values(BufferCase{"Plain", u"de", 6, u"de"},
                      BufferCase{"SizeBelowOneUnit", u"de", 1, std::nullopt},
                      BufferCase{"ZeroSize", u"de", 0, std::nullopt},
                      BufferCase{"OnlyTheTerminator", u"", 2, u""},
                      BufferCase{"CutAtFirstNul", std::u16string(u"de\0xx", 5), 12, u"de"},
                      BufferCase{"OddSizeRoundsDown", u"ru", 5, u"ru"},
                      BufferCase{"Trimmed", u"  russian \t", 24, u"russian"},
                      BufferCase{"SizeBeyondBufferIsClamped", u"ja", 4096, u"ja"},
                      BufferCase{"NoTerminatorWithinSize", u"english", 8, u"engl"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ambrel::os
