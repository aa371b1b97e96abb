/*
 * Defines the provider that turns an interface locale into a pointer to that language's shared
 * text set.
 */
#include "l10n/detail_texts_provider.h"

namespace pelmaro {

const ambrel::Provider<ambrel::TextSet<const DetailTexts*>> detailTextsProvider =
    ambrel::textSetProvider<const DetailTexts*>(
        "detailTextsProvider", [](ambrel::ProviderContainer&) {
          // The pointer outlives this call because each language's set is a function-local static.
          return [](ambrel::AmbrelLocale locale) { return &detailTextsFor(locale); };
        });

}  // namespace pelmaro
