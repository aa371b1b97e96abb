#pragma once

// The scanner's types that QML reads, described to the QML type system so that
// every binding on them is checked by the compiler and qmllint.
#include <QtQml/qqml.h>

#include "l10n/app_strings.h"
#include "l10n/detail_texts.h"
#include "logic/details/link_review.h"

namespace pelmaro {

struct AppStringsForeign {
  Q_GADGET
  QML_FOREIGN(pelmaro::AppStrings)
  QML_NAMED_ELEMENT(AppStrings)
  QML_UNCREATABLE("each interface language has one constant set")
};

struct DetailTextsForeign {
  Q_GADGET
  QML_FOREIGN(pelmaro::DetailTexts)
  QML_NAMED_ELEMENT(DetailTexts)
  QML_UNCREATABLE("each interface language has one constant set")
};

struct LinkReviewForeign {
  Q_GADGET
  QML_FOREIGN(pelmaro::LinkReview)
  QML_VALUE_TYPE(linkReview)
};

}  // namespace pelmaro
