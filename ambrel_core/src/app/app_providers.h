#pragma once

#include "app/app_spec.h"
#include "services/settings/settings_service.h"
#include "state/provider.h"

namespace ambrel {

// Filled once by AmbrelBootstrap::run before the interface starts; reading
// either without that override throws std::logic_error.
extern const Provider<AppSpec> appSpecProvider;
extern const Provider<SettingsService> settingsServiceProvider;

}  // namespace ambrel
