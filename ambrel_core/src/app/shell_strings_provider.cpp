#include "app/shell_strings_provider.h"

#include "app/app_providers.h"

namespace ambrel {

const Provider<TextSet<AmbrelShellStrings>> ambrelShellStringsProvider =
    textSetProvider<AmbrelShellStrings>(
        "ambrelShellStringsProvider", [](ProviderContainer& container) {
          const QString host = ambrelWebsiteHost(container.read(appSpecProvider).website);
          return [host](AmbrelLocale locale) { return ambrelShellStringsFor(locale, host); };
        });

}  // namespace ambrel
