#include "app_strings_provider.h"

#include <memory>

#include "locale_controller.h"
#include "provider_container.h"

namespace pelmaro {

const ambrel::Provider<AppStringsObject> appStringsProvider{
    "appStringsProvider", [](ambrel::ProviderContainer& container) {
      ambrel::AmbrelLocaleController* locale =
          container.readShared(ambrel::ambrelLocaleProvider).get();
      auto strings = std::make_shared<AppStringsObject>(locale->state());
      // The controller is made first, so the container destroys it last: the
      // texts never see a dangling controller.
      QObject::connect(locale, &ambrel::AmbrelLocaleController::localeChanged, strings.get(),
                       [target = strings.get(), locale] { target->setLocale(locale->state()); });
      return strings;
    }};

}  // namespace pelmaro
