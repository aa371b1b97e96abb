#pragma once

#include "provider.h"
#include "shell_strings_object.h"

namespace ambrel {

// The shell's texts in the interface language in force. The value follows
// ambrelLocaleProvider: it switches language (and emits changed()) whenever the
// language controller does. The feedback label names the host of the AppSpec's
// website.
extern const Provider<AmbrelShellStringsObject> ambrelShellStringsProvider;

}  // namespace ambrel
