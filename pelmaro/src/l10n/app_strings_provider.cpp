#include "l10n/app_strings_provider.h"

namespace pelmaro {

const ambrel::Provider<ambrel::TextSet<const AppStrings*>> appStringsProvider =
    ambrel::textSetProvider<const AppStrings*>(
        "appStringsProvider", [](ambrel::ProviderContainer&) {
          return [](ambrel::AmbrelLocale locale) { return &appStringsFor(locale); };
        });

}  // namespace pelmaro
