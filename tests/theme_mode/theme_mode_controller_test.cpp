#include "app/theme_mode_controller.h"
#include "app/app_providers.h"
#include "services/settings/json_settings_service.h"
#include "state/provider_container.h"

#include <QDir>
#include <QSignalSpy>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <mutex>
#include <string>

namespace ambrel {
namespace {

class ThemeModeControllerTest : public ::testing::Test {
 protected:
  std::shared_ptr<ThemeModeController> controller() {
    store_ = std::make_shared<JsonSettingsService>(dir_.path());
    container_.overrideWith<SettingsService>(settingsServiceProvider, store_);
    return container_.readShared(themeModeProvider);
  }

  // Puts a raw JSON value under "themeMode" in the file before start.
  void storeRaw(const nlohmann::ordered_json& value) {
    QFile file(dir_.filePath("settings.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    const std::string text = nlohmann::ordered_json{{"themeMode", value}}.dump();
    file.write(text.data(), static_cast<qint64>(text.size()));
  }

  std::optional<QString> storedOnDisk() const {
    return JsonSettingsService(dir_.path()).getString("themeMode");
  }

  QTemporaryDir dir_;
  std::shared_ptr<JsonSettingsService> store_;
  ProviderContainer container_;
};

struct BuildCase {
  const char* name;
  std::optional<nlohmann::ordered_json> stored;
  ThemeMode expected;
  friend void PrintTo(const BuildCase& c, std::ostream* os) { *os << c.name; }
};

class ThemeModeBuildTest : public ThemeModeControllerTest,
                           public ::testing::WithParamInterface<BuildCase> {};

TEST_P(ThemeModeBuildTest, ReadsOnlyTheExactNames) {
  if (GetParam().stored) storeRaw(*GetParam().stored);
  EXPECT_EQ(controller()->state(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Stored, ThemeModeBuildTest,
                         ::testing::Values(BuildCase{"light", "light", ThemeMode::light},
                                           BuildCase{"dark", "dark", ThemeMode::dark},
                                           BuildCase{"system", "system", ThemeMode::system},
                                           BuildCase{"capitalLight", "Light", ThemeMode::system},
                                           BuildCase{"upperDark", "DARK", ThemeMode::system},
                                           BuildCase{"padded", " dark", ThemeMode::system},
                                           BuildCase{"number", 5, ThemeMode::system},
                                           BuildCase{"absent", std::nullopt, ThemeMode::system}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ThemeModeControllerTest, NothingIsWrittenUntilTheModeChanges) {
  EXPECT_EQ(controller()->state(), ThemeMode::system);
  EXPECT_FALSE(QFile::exists(dir_.filePath("settings.json")));
}

TEST_F(ThemeModeControllerTest, ToggleCyclesAndPersistsEachStep) {
  auto theme = controller();
  QSignalSpy changed(theme.get(), &ThemeModeController::modeChanged);

  const std::array<ThemeMode, 3> cycle{ThemeMode::light, ThemeMode::dark, ThemeMode::system};
  for (std::size_t i = 0; i < cycle.size(); ++i) {
    QFuture<void> write = theme->toggle();
    EXPECT_EQ(theme->state(), cycle[i]);  // before the write has finished
    EXPECT_EQ(changed.count(), static_cast<int>(i + 1));
    write.waitForFinished();
    EXPECT_EQ(storedOnDisk(), themeModeName(cycle[i]));
  }
}

TEST_F(ThemeModeControllerTest, ThreeQuickTogglesReturnToTheStartAndTheFileHoldsIt) {
  storeRaw("dark");
  auto theme = controller();
  theme->toggle();
  theme->toggle();
  QFuture<void> last = theme->toggle();
  EXPECT_EQ(theme->state(), ThemeMode::dark);
  last.waitForFinished();
  EXPECT_EQ(storedOnDisk(), QString("dark"));
}

TEST_F(ThemeModeControllerTest, SystemIsWrittenAndReadBack) {
  storeRaw("light");
  controller()->set(ThemeMode::system).waitForFinished();
  EXPECT_EQ(storedOnDisk(), QString("system"));
  ThemeModeController restarted(std::make_shared<JsonSettingsService>(dir_.path()));
  EXPECT_EQ(restarted.state(), ThemeMode::system);
}

TEST_F(ThemeModeControllerTest, QmlRequestsChangeTheModeWithoutWaiting) {
  auto theme = controller();
  theme->requestMode("dark");
  EXPECT_EQ(theme->property("modeName").toString(), QString("dark"));
  theme->requestToggle();
  EXPECT_EQ(theme->state(), ThemeMode::system);
  store_->setString("flush", "").waitForFinished();
  EXPECT_EQ(storedOnDisk(), QString("system"));
}

// Collects the warnings of one test; they may come from the writer thread.
class WarningRecorder {
 public:
  WarningRecorder() {
    instance_ = this;
    previous_ = qInstallMessageHandler(&WarningRecorder::handle);
  }
  ~WarningRecorder() {
    qInstallMessageHandler(previous_);
    instance_ = nullptr;
  }
  QStringList warnings() const {
    const std::lock_guard lock(mutex_);
    return warnings_;
  }

 private:
  static void handle(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtWarningMsg) return;
    const std::lock_guard lock(instance_->mutex_);
    instance_->warnings_ << message;
  }

  static inline WarningRecorder* instance_ = nullptr;
  QtMessageHandler previous_ = nullptr;
  mutable std::mutex mutex_;
  QStringList warnings_;
};

TEST_F(ThemeModeControllerTest, QmlRequestThatCannotBeStoredIsReportedAndStillApplies) {
  auto theme = controller();
  ASSERT_TRUE(QDir(dir_.path()).mkpath("settings.json/blocker"));  // defeats every write
  const WarningRecorder recorder;

  theme->requestToggle();
  EXPECT_EQ(theme->state(), ThemeMode::light);
  // Writes finish in order, so once this one is done the request's is too.
  EXPECT_THROW(store_->setString("flush", "").waitForFinished(), std::exception);

  const QStringList warnings = recorder.warnings();
  ASSERT_EQ(warnings.size(), 1);
  EXPECT_TRUE(warnings.front().startsWith("Storing the theme mode failed: "))
      << warnings.front().toStdString();
}

}  // namespace
}  // namespace ambrel
