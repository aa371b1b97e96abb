#pragma once

#include "app_spec.h"
#include "provider.h"
#include "settings_service.h"

namespace ambrel {

// Filled once by AmbrelBootstrap::run before the interface starts; reading
// either without that override throws std::logic_error.
extern const Provider<AppSpec> appSpecProvider;
extern const Provider<SettingsService> settingsServiceProvider;

}  // namespace ambrel
