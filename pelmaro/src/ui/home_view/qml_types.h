#pragma once

// The scanner's types that QML reads, described to the QML type system so that
// every binding on them is checked by the compiler and qmllint.
#include <QtQml/qqml.h>

#include "l10n/app_strings.h"

namespace pelmaro {

struct AppStringsForeign {
  Q_GADGET
  QML_FOREIGN(pelmaro::AppStrings)
  QML_NAMED_ELEMENT(AppStrings)
  QML_UNCREATABLE("each interface language has one constant set")
};

}  // namespace pelmaro
