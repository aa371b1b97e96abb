#include "app/app_providers.h"
#include "app/locale_controller.h"
#include "services/settings/json_settings_service.h"
#include "state/provider_container.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace ambrel {
namespace {

using Text = std::optional<QString>;

struct ParseCase {
  Text text;
  std::optional<AmbrelLocale> expected;
  friend void PrintTo(const ParseCase& c, std::ostream* os) {
    if (c.text) {
      *os << '"' << c.text->toStdString() << '"';
    } else {
      *os << "none";
    }
  }
};

class ParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseTest, ReadsCodesAndTheInstallerNames) {
  EXPECT_EQ(locale_internal::parse(GetParam().text), GetParam().expected)
      << (GetParam().text ? GetParam().text->toStdString() : "<none>");
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParseTest,
    ::testing::Values(ParseCase{std::nullopt, std::nullopt}, ParseCase{"", std::nullopt},
                      ParseCase{"  \t ", std::nullopt}, ParseCase{"de", AmbrelLocale::de},
                      ParseCase{"pt_BR", AmbrelLocale::pt}, ParseCase{" JA ", AmbrelLocale::ja},
                      ParseCase{"\n Ko\t", AmbrelLocale::ko},
                      ParseCase{"zh-Hans-CN", AmbrelLocale::zh},
                      ParseCase{"en-US", AmbrelLocale::en}, ParseCase{"russian", AmbrelLocale::ru},
                      ParseCase{"English", AmbrelLocale::en},
                      ParseCase{"english_uk", AmbrelLocale::en}, ParseCase{"Deutsch", std::nullopt},
                      ParseCase{"xx", std::nullopt}, ParseCase{"nb-NO", std::nullopt},
                      ParseCase{"-de", std::nullopt}, ParseCase{"C", std::nullopt},
                      ParseCase{"POSIX", std::nullopt}, ParseCase{"deu", std::nullopt}));

struct ResolveCase {
  const char* name;
  Text environment;
  Text installer;
  Text stored;
  Text system;
  AmbrelLocale expected;
  friend void PrintTo(const ResolveCase& c, std::ostream* os) { *os << c.name; }
};

class ResolveLocaleTest : public ::testing::TestWithParam<ResolveCase> {};

TEST_P(ResolveLocaleTest, TakesTheFirstSourceThatNamesALanguage) {
  const ResolveCase& c = GetParam();
  EXPECT_EQ(resolveLocale(c.environment, c.installer, c.stored, c.system), c.expected);
}

const std::nullopt_t none = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Sources, ResolveLocaleTest,
    ::testing::Values(
        ResolveCase{"nothing", none, none, none, none, AmbrelLocale::en},
        ResolveCase{"installerRussian", none, "russian", none, "en-US", AmbrelLocale::ru},
        ResolveCase{"installerNameRejected", none, "Deutsch", none, "fr-FR", AmbrelLocale::fr},
        ResolveCase{"installerEmpty", none, "", none, "it-IT", AmbrelLocale::it},
        ResolveCase{"environmentOverStored", "pt_BR", none, "fr", "en-US", AmbrelLocale::pt},
        ResolveCase{"environmentBlanksAndCase", " JA ", "de", none, "en-US", AmbrelLocale::ja},
        ResolveCase{"environmentUnknown", "xx", none, "sv", "en-US", AmbrelLocale::sv},
        ResolveCase{"storedOverInstaller", none, "de", "Ko", "en-US", AmbrelLocale::ko},
        ResolveCase{"storedRejected", none, "tr", "klingon", "en-US", AmbrelLocale::tr},
        ResolveCase{"systemScript", none, none, none, "zh-Hans-CN", AmbrelLocale::zh},
        ResolveCase{"systemUnknown", none, none, none, "nb-NO", AmbrelLocale::en}),
    [](const auto& info) { return std::string(info.param.name); });

// The controller's outside world, recorded.
struct FakeSources {
  Text environment;
  Text installer;
  Text system;
  int installerReads = 0;

  LocaleSources sources() {
    return {.environment = [this] { return environment; },
            .installer =
                [this] {
                  ++installerReads;
                  return installer;
                },
            .systemLocaleName = [this] { return system; }};
  }
};

class AmbrelLocaleControllerTest : public ::testing::Test {
 protected:
  std::shared_ptr<JsonSettingsService> store() {
    if (!store_) store_ = std::make_shared<JsonSettingsService>(dir_.path());
    return store_;
  }

  // A container set up as the start-up sets it up, with recorded sources.
  std::shared_ptr<AmbrelLocaleController> controller() {
    container_.overrideWith(appSpecProvider, std::make_shared<AppSpec>(pelmaroAppSpec()));
    container_.overrideWith<SettingsService>(settingsServiceProvider, store());
    container_.overrideWith(localeSourcesProvider,
                            std::make_shared<LocaleSources>(fake_.sources()));
    return container_.readShared(ambrelLocaleProvider);
  }

  std::optional<QString> storedAfterWrites() {
    // A write queued after the others finishes after them.
    store()->setString("flush", "").waitForFinished();
    return JsonSettingsService(dir_.path()).getString("locale");
  }

  QTemporaryDir dir_;
  std::shared_ptr<JsonSettingsService> store_;
  FakeSources fake_;
  ProviderContainer container_;
};

TEST_F(AmbrelLocaleControllerTest, FirstStartStoresTheInstallerLanguage) {
  fake_.installer = "russian";
  fake_.system = "en-US";
  EXPECT_EQ(controller()->state(), AmbrelLocale::ru);
  EXPECT_EQ(store()->getString("locale"), QString("ru"));
  EXPECT_EQ(storedAfterWrites(), QString("ru"));
}

TEST_F(AmbrelLocaleControllerTest, FirstStartStoresTheEnvironmentLanguage) {
  fake_.environment = " JA ";
  EXPECT_EQ(controller()->state(), AmbrelLocale::ja);
  EXPECT_EQ(storedAfterWrites(), QString("ja"));
}

TEST_F(AmbrelLocaleControllerTest, StoredLanguageIsKeptAndTheRegistryIsNotRead) {
  store()->setString("locale", "Ko").waitForFinished();
  fake_.installer = "de";
  EXPECT_EQ(controller()->state(), AmbrelLocale::ko);
  EXPECT_EQ(fake_.installerReads, 0);
  EXPECT_EQ(storedAfterWrites(), QString("Ko"));
}

TEST_F(AmbrelLocaleControllerTest, RejectedStoredValueIsNeitherUsedNorOverwritten) {
  store()->setString("locale", "klingon").waitForFinished();
  fake_.system = "cs_CZ";
  EXPECT_EQ(controller()->state(), AmbrelLocale::cs);
  EXPECT_EQ(storedAfterWrites(), QString("klingon"));
}

TEST_F(AmbrelLocaleControllerTest, EnvironmentOverridesForOneRunWithoutStoring) {
  store()->setString("locale", "fr").waitForFinished();
  fake_.environment = "pt_BR";
  EXPECT_EQ(controller()->state(), AmbrelLocale::pt);
  EXPECT_EQ(storedAfterWrites(), QString("fr"));
}

TEST_F(AmbrelLocaleControllerTest, SetSwitchesAtOnceAndCompletesAfterTheWrite) {
  auto locale = controller();
  QSignalSpy changed(locale.get(), &AmbrelLocaleController::localeChanged);

  QFuture<void> write = locale->set(AmbrelLocale::de);
  EXPECT_EQ(locale->state(), AmbrelLocale::de);
  EXPECT_EQ(locale->property("localeName").toString(), QString("de"));
  EXPECT_EQ(changed.count(), 1);

  write.waitForFinished();
  EXPECT_EQ(JsonSettingsService(dir_.path()).getString("locale"), QString("de"));
}

TEST_F(AmbrelLocaleControllerTest, MenuChoiceByIndexSwitchesAndIsStored) {
  auto locale = controller();
  locale->select(14);
  EXPECT_EQ(locale->state(), AmbrelLocale::ja);
  locale->select(99);  // no such entry: nothing changes
  EXPECT_EQ(locale->state(), AmbrelLocale::ja);
  EXPECT_EQ(storedAfterWrites(), QString("ja"));
}

TEST(AppProvidersTest, StartUpProvidersFailWithoutTheirOverrides) {
  ProviderContainer container;
  try {
    container.read(appSpecProvider);
    FAIL() << "appSpecProvider has no default";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "appSpecProvider must be overridden by AmbrelBootstrap.run");
  }
  try {
    container.read(settingsServiceProvider);
    FAIL() << "settingsServiceProvider has no default";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "settingsServiceProvider must be overridden by AmbrelBootstrap.run");
  }
}

}  // namespace
}  // namespace ambrel
