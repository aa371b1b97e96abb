/*
 * Turns the seed colour into a finished theme: palettes from the seed, one colour per role for the
 * brightness asked for, then each colour written to the gadget property that bears the role's
 * name. The page, bar and card colours are copied from roles, so they have to come after that
 * loop. Each brightness is built on its first request and kept in a function-local static.
 */
#include "ui/theme/ambrel_theme.h"

#include <QByteArray>
#include <QMetaObject>
#include <QMetaProperty>

#include "ui/theme/scheme_palettes.h"

namespace ambrel {

AmbrelThemeData AmbrelTheme::light() {
  static const AmbrelThemeData theme = base(Brightness::light);
  return theme;
}

AmbrelThemeData AmbrelTheme::dark() {
  static const AmbrelThemeData theme = base(Brightness::dark);
  return theme;
}

AmbrelThemeData AmbrelTheme::base(Brightness brightness) {
  const SchemeColors colors = schemeColors(tonalSpotPalettes(kSeed), brightness);

  AmbrelThemeData theme;
  theme.dark = brightness == Brightness::dark;
  // The gadget's colour properties carry the role names, so the role table fills them by name.
  const QMetaObject& meta = AmbrelThemeData::staticMetaObject;
  for (std::size_t i = 0; i < kSchemeRoles.size(); ++i) {
    const QByteArray name(kSchemeRoles[i].name.data(),
                          static_cast<qsizetype>(kSchemeRoles[i].name.size()));
    const int index = meta.indexOfProperty(name.constData());
    Q_ASSERT_X(index >= 0, "AmbrelTheme::base", name.constData());
    meta.property(index).writeOnGadget(&theme, QColor::fromRgba(colors[i]));
  }

  theme.pageBackground = theme.surfaceContainerLowest;
  theme.appBarColor = theme.surface;
  theme.cardColor = theme.surfaceContainerLow;
  theme.cardBorderColor = theme.outlineVariant;
  // Only the copy becomes half transparent; outlineVariant itself keeps its alpha.
  theme.cardBorderColor.setAlphaF(0.5f);
  return theme;
}

}  // namespace ambrel
