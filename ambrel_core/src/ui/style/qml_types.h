#pragma once

// The frame's records that QML reads, described to the QML type system so
// that every binding on them is checked by the compiler and qmllint.
#include <QtQml/qqml.h>

#include "ui/theme/ambrel_theme_data.h"

namespace ambrel {

struct AmbrelThemeDataForeign {
  Q_GADGET
  QML_FOREIGN(ambrel::AmbrelThemeData)
  QML_VALUE_TYPE(ambrelThemeData)
};

}  // namespace ambrel
