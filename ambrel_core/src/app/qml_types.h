#pragma once

// The frame's records that QML reads, described to the QML type system so
// that every binding on them is checked by the compiler and qmllint.
#include <QtQml/qqml.h>

#include "app/app_spec.h"
#include "app/shell_strings.h"
#include "app/toolkit_labels.h"

namespace ambrel {

struct AppSpecForeign {
  Q_GADGET
  QML_FOREIGN(ambrel::AppSpec)
  QML_VALUE_TYPE(appSpec)
};

struct AmbrelShellStringsForeign {
  Q_GADGET
  QML_FOREIGN(ambrel::AmbrelShellStrings)
  QML_VALUE_TYPE(shellStrings)
};

struct ToolkitLabelsForeign {
  Q_GADGET
  QML_FOREIGN(ambrel::ToolkitLabels)
  QML_VALUE_TYPE(toolkitLabels)
};

}  // namespace ambrel
