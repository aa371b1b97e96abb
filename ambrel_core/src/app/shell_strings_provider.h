#pragma once

#include "app/shell_strings.h"
#include "app/text_set.h"
#include "state/provider.h"

namespace ambrel {

// The shell's texts in the interface language in force. The feedback label
// names the host of the AppSpec's website.
extern const Provider<TextSet<AmbrelShellStrings>> ambrelShellStringsProvider;

}  // namespace ambrel
