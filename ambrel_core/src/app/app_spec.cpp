#include "app/app_spec.h"

namespace ambrel {

const AppSpec& pelmaroAppSpec() {
  static const AppSpec spec{
      .id = QStringLiteral("pelmaro"),
      .title = QStringLiteral("Pelmaro"),
      .version = QStringLiteral("0.1.0"),
      .brand = QStringLiteral("Ambrel"),
      .website = QStringLiteral("https://ambrel.app"),
      .defaultSize = QSizeF(1100, 760),
      .minimumSize = QSizeF(680, 480),
  };
  return spec;
}

}  // namespace ambrel
