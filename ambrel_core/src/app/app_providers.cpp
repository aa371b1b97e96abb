#include "app/app_providers.h"

#include <stdexcept>

namespace ambrel {

const Provider<AppSpec> appSpecProvider{
    "appSpecProvider", [](ProviderContainer&) -> std::shared_ptr<AppSpec> {
      throw std::logic_error("appSpecProvider must be overridden by AmbrelBootstrap.run");
    }};

const Provider<SettingsService> settingsServiceProvider{
    "settingsServiceProvider", [](ProviderContainer&) -> std::shared_ptr<SettingsService> {
      throw std::logic_error("settingsServiceProvider must be overridden by AmbrelBootstrap.run");
    }};

}  // namespace ambrel
