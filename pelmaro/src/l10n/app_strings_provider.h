#pragma once

#include "app_strings_object.h"
#include "provider.h"

namespace pelmaro {

// The home screen's texts in the interface language in force. The value
// follows ambrel::ambrelLocaleProvider: it switches language (and emits
// changed()) whenever the language controller does.
extern const ambrel::Provider<AppStringsObject> appStringsProvider;

}  // namespace pelmaro
