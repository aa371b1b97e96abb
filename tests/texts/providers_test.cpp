// The text providers follow the interface language held by the language
// controller.
#include <gtest/gtest.h>

#include <QFuture>
#include <QSignalSpy>
#include <memory>
#include <optional>

#include "app/app_providers.h"
#include "app/app_spec.h"
#include "app/locale_controller.h"
#include "app/shell_strings_provider.h"
#include "l10n/app_strings_provider.h"
#include "services/settings/memory_settings_service.h"
#include "state/provider_container.h"

namespace {

using namespace Qt::StringLiterals;
using ambrel::AmbrelLocale;

class TextProviders : public ::testing::Test {
 protected:
  TextProviders() {
    auto settings = std::make_shared<ambrel::MemorySettingsService>();
    settings->setString(u"locale"_s, u"en"_s);
    container.overrideWith(ambrel::settingsServiceProvider,
                           std::shared_ptr<ambrel::SettingsService>(settings));
    ambrel::AppSpec spec = ambrel::pelmaroAppSpec();
    spec.website = u"https://tools.example.org"_s;
    container.overrideWith(ambrel::appSpecProvider, std::make_shared<ambrel::AppSpec>(spec));
    container.overrideWith(ambrel::localeSourcesProvider,
                           std::make_shared<ambrel::LocaleSources>(ambrel::LocaleSources{
                               [] { return std::optional<QString>(); },
                               [] { return std::optional<QString>(); },
                               [] { return std::optional<QString>(); },
                           }));
  }

  ambrel::ProviderContainer container;
};

TEST_F(TextProviders, ScannerTextsFollowTheLanguage) {
  auto& texts = container.read(pelmaro::appStringsProvider);
  EXPECT_EQ(texts.value()->filesHeader(), u"Images"_s);
  QSignalSpy changed(&texts, &ambrel::TextSetSignals::changed);

  container.read(ambrel::ambrelLocaleProvider).set(AmbrelLocale::pl);
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(texts.locale(), AmbrelLocale::pl);
  EXPECT_EQ(texts.value(), &pelmaro::appStringsFor(AmbrelLocale::pl));
  EXPECT_EQ(texts.value()->filesHeader(), u"Obrazy"_s);

  // The same language again changes nothing.
  container.read(ambrel::ambrelLocaleProvider).set(AmbrelLocale::pl);
  EXPECT_EQ(changed.count(), 1);
}

TEST_F(TextProviders, ShellTextsFollowTheLanguageAndNameTheWebsite) {
  auto& texts = container.read(ambrel::ambrelShellStringsProvider);
  EXPECT_EQ(texts.value().feedbackLabel, u"Feedback on tools.example.org"_s);
  QSignalSpy changed(&texts, &ambrel::TextSetSignals::changed);

  container.read(ambrel::ambrelLocaleProvider).set(AmbrelLocale::ko);
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(texts.value().tagline, u"PC를 위한 도구"_s);
  EXPECT_EQ(texts.value().feedbackLabel, u"tools.example.org에서 피드백"_s);
}

}  // namespace
