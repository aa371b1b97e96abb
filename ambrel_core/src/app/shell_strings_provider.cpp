#include "shell_strings_provider.h"

#include <memory>

#include "app_providers.h"
#include "locale_controller.h"
#include "provider_container.h"

namespace ambrel {

const Provider<AmbrelShellStringsObject> ambrelShellStringsProvider{
    "ambrelShellStringsProvider", [](ProviderContainer& container) {
      const QString host = ambrelWebsiteHost(container.read(appSpecProvider).website);
      AmbrelLocaleController* locale = container.readShared(ambrelLocaleProvider).get();
      auto strings = std::make_shared<AmbrelShellStringsObject>(host, locale->state());
      // The controller is made first, so the container destroys it last: the
      // texts never see a dangling controller.
      QObject::connect(locale, &AmbrelLocaleController::localeChanged, strings.get(),
                       [target = strings.get(), locale] { target->setLocale(locale->state()); });
      return strings;
    }};

}  // namespace ambrel
