#include "../settings/test_support.h"
#include "app/locale_controller.h"
#include "platform/installer_language.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace ambrel {
namespace {

#ifndef _WIN32
TEST(InstallerLanguageTest, NoRegistryGivesNothing) {
  EXPECT_EQ(readInstallerLanguage("Ambrel", "pelmaro"), std::nullopt);
}

struct PosixLocaleCase {
  const char* name;
  std::optional<QByteArray> lcAll;
  std::optional<QByteArray> lcMessages;
  std::optional<QByteArray> lang;
  std::optional<QString> expected;
  friend void PrintTo(const PosixLocaleCase& c, std::ostream* os) { *os << c.name; }
};

class SystemLocaleNameTest : public ::testing::TestWithParam<PosixLocaleCase> {};

TEST_P(SystemLocaleNameTest, ReadsTheVariablesInTheCLibrarysOrder) {
  const PosixLocaleCase& c = GetParam();
  const testing::ScopedEnvironment lcAll("LC_ALL", c.lcAll);
  const testing::ScopedEnvironment lcMessages("LC_MESSAGES", c.lcMessages);
  const testing::ScopedEnvironment lang("LANG", c.lang);
  EXPECT_EQ(systemLocaleName(), c.expected);
}

const std::nullopt_t unset = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Variables, SystemLocaleNameTest,
    ::testing::Values(
        PosixLocaleCase{"lcAllFirst", "de_DE.UTF-8", "fr_FR.UTF-8", "it_IT.UTF-8", "de_DE"},
        PosixLocaleCase{"emptyLcAllSkipped", "", "fr_FR.UTF-8", "it_IT.UTF-8", "fr_FR"},
        PosixLocaleCase{"langLast", unset, unset, "sv_SE.UTF-8@euro", "sv_SE"},
        PosixLocaleCase{"noRegion", unset, unset, "pl.UTF-8", "pl"},
        PosixLocaleCase{"cLocale", unset, unset, "C.UTF-8", "C"},
        PosixLocaleCase{"nothing", unset, "", unset, unset}),
    [](const auto& info) { return std::string(info.param.name); });
#endif

}  // namespace
}  // namespace ambrel
