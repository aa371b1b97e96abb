#pragma once

#include <memory>
#include <optional>

#include "app/app_providers.h"
#include "app/app_spec.h"
#include "app/locale_controller.h"
#include "services/settings/memory_settings_service.h"
#include "state/provider_container.h"

// A container with settings in memory, English, and no outside language
// source: the scanner's objects without a window.
inline std::unique_ptr<ambrel::ProviderContainer> makeContainer() {
  auto container = std::make_unique<ambrel::ProviderContainer>();
  container->overrideWith<ambrel::SettingsService>(
      ambrel::settingsServiceProvider, std::make_shared<ambrel::MemorySettingsService>());
  container->overrideWith(ambrel::appSpecProvider,
                          std::make_shared<ambrel::AppSpec>(ambrel::pelmaroAppSpec()));
  const auto none = [] { return std::optional<QString>(); };
  container->overrideWith(
      ambrel::localeSourcesProvider,
      std::make_shared<ambrel::LocaleSources>(ambrel::LocaleSources{
          [] { return std::optional<QString>(QStringLiteral("en")); }, none, none}));
  return container;
}
