#pragma once

#include "app/text_set.h"
#include "l10n/app_strings.h"
#include "state/provider.h"

namespace pelmaro {

// The home screen's texts in the interface language in force: the shared
// constant set of that language.
extern const ambrel::Provider<ambrel::TextSet<const AppStrings*>> appStringsProvider;

}  // namespace pelmaro
