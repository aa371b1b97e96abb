#include "ambrel_style.h"

#include <QFontDatabase>
#include <QMetaProperty>
#include <QQmlEngine>
#include <QTextStream>

#include "ambrel_theme.h"
#include "section_title.h"

namespace ambrel {
namespace {
constexpr const char* kEngineProperty = "_ambrel_style";

template <class Gadget>
QVariantMap gadgetValues(const Gadget& gadget) {
  QVariantMap values;
  const QMetaObject& meta = Gadget::staticMetaObject;
  for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
    const QMetaProperty property = meta.property(i);
    values.insert(QString::fromLatin1(property.name()), property.readOnGadget(&gadget));
  }
  return values;
}
}  // namespace

QVariantMap ambrelThemeValues(bool dark) {
  return gadgetValues(dark ? AmbrelTheme::dark() : AmbrelTheme::light());
}

AmbrelStyle::AmbrelStyle(QQmlEngine& engine)
    : QObject(&engine), colors_(ambrelThemeValues(false)), iconFamily_(loadIconFont()) {}

AmbrelStyle& AmbrelStyle::of(QQmlEngine& engine) {
  if (auto* existing = engine.property(kEngineProperty).value<AmbrelStyle*>()) return *existing;
  auto* style = new AmbrelStyle(engine);
  QJSEngine::setObjectOwnership(style, QJSEngine::CppOwnership);
  engine.setProperty(kEngineProperty, QVariant::fromValue(style));
  return *style;
}

AmbrelStyle* AmbrelStyle::create(QQmlEngine* engine, QJSEngine*) { return &of(*engine); }

QString AmbrelStyle::loadIconFont() {
  static const QString family = [] {
    const int id = QFontDatabase::addApplicationFont(
        QStringLiteral(":/ambrel/fonts/MaterialIcons-Regular.ttf"));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
      QTextStream(stderr) << "Material Icons font could not be loaded; icons will be missing\n";
      return QString();
    }
    return families.first();
  }();
  return family;
}

void AmbrelStyle::setDark(bool dark) {
  if (dark == dark_) return;
  dark_ = dark;
  colors_ = ambrelThemeValues(dark);
  emit changed();
}

QString AmbrelStyle::sectionTitle(const QString& title) const { return ambrelSectionTitle(title); }

}  // namespace ambrel
