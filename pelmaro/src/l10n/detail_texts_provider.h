#pragma once

#include "app/text_set.h"
#include "l10n/detail_texts.h"
#include "state/provider.h"

namespace pelmaro {

// The details pane's texts in the interface language in force.
extern const ambrel::Provider<ambrel::TextSet<const DetailTexts*>> detailTextsProvider;

}  // namespace pelmaro
