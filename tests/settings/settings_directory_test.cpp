#include "app/settings_directory.h"
#include "test_support.h"

#include <QDir>

#include <gtest/gtest.h>

#include <optional>

namespace ambrel {
namespace {

using testing::ScopedEnvironment;

struct FolderCase {
  const char* name;
  std::optional<QByteArray> dataDir;
  std::optional<QByteArray> appData;
  std::optional<QByteArray> xdgConfigHome;
  std::optional<QByteArray> home;
  QString expected;  // "<temp>" stands for the system's temporary folder
  friend void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }
};

class SettingsDirectoryTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(SettingsDirectoryTest, FollowsTheEnvironment) {
  const FolderCase& c = GetParam();
  const ScopedEnvironment dataDir("AMBREL_DATA_DIR", c.dataDir);
  const ScopedEnvironment appData("APPDATA", c.appData);
  const ScopedEnvironment xdg("XDG_CONFIG_HOME", c.xdgConfigHome);
  const ScopedEnvironment home("HOME", c.home);

  QString expected = c.expected;
  expected.replace("<temp>", QDir::toNativeSeparators(QDir::tempPath()));
  EXPECT_EQ(settingsDirectory(pelmaroAppSpec()), QDir::toNativeSeparators(expected));
}

const std::nullopt_t unset = std::nullopt;

const FolderCase kFolderCases[] = {
    FolderCase{"dataDir", "/srv/data", "/roaming", "/xdg", "/home/ann", "/srv/data/pelmaro"},
    FolderCase{"dataDirWithTrailingSlash", "/srv/data/", unset, unset, unset, "/srv/data/pelmaro"},
    FolderCase{"emptyDataDirIsUnset", "", "/roaming", unset, unset, "/roaming/Ambrel/pelmaro"},
    FolderCase{"appData", unset, "/roaming", "/xdg", "/home/ann", "/roaming/Ambrel/pelmaro"},
    FolderCase{"appDataWithTrailingSlash", unset, "/roaming/", unset, unset,
               "/roaming/Ambrel/pelmaro"},
#ifdef _WIN32
    FolderCase{"noAppData", unset, unset, unset, unset, "<temp>/Ambrel/pelmaro"}
#else
    FolderCase{"xdgConfigHome", unset, unset, "/xdg", "/home/ann", "/xdg/Ambrel/pelmaro"},
    FolderCase{"emptyAppDataFallsThrough", unset, "", "/xdg", unset, "/xdg/Ambrel/pelmaro"},
    FolderCase{"home", unset, unset, unset, "/home/ann", "/home/ann/.config/Ambrel/pelmaro"},
    FolderCase{"homeWithTrailingSlash", unset, unset, "", "/home/ann/",
               "/home/ann/.config/Ambrel/pelmaro"},
    FolderCase{"nothing", unset, unset, unset, unset, "<temp>/Ambrel/pelmaro"}
#endif
};

INSTANTIATE_TEST_SUITE_P(Environments, SettingsDirectoryTest, ::testing::ValuesIn(kFolderCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ambrel
