#include "ui/style/ambrel_style.h"

#include <algorithm>

#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMetaEnum>
#include <QQmlEngine>
#include <QScreen>
#include <QTextStream>

#include "ui/style/section_title.h"
#include "ui/theme/ambrel_theme.h"

namespace ambrel {
namespace {
constexpr const char* kEngineProperty = "_ambrel_style";
}  // namespace

qreal ambrelTextScale(const QFont& systemFont, qreal logicalDpi) {
  constexpr qreal kStockPixels = 12.0;
  qreal pixels = systemFont.pixelSize();
  if (pixels <= 0) pixels = systemFont.pointSizeF() * (logicalDpi > 0 ? logicalDpi : 96.0) / 72.0;
  if (!(pixels > 0)) return 1.0;
  return std::clamp(pixels / kStockPixels, 1.0, 2.0);
}

AmbrelStyle::AmbrelStyle(QQmlEngine& engine)
    : QObject(&engine), colors_(AmbrelTheme::light()), iconFamily_(loadIconFont()) {
  updateTextScale();
  // The system font can change while the program runs (Windows' text size,
  // a desktop's font setting); the application hears of it.
  if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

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
  colors_ = dark ? AmbrelTheme::dark() : AmbrelTheme::light();
  emit changed();
}

QString AmbrelStyle::sectionTitle(const QString& title) const { return ambrelSectionTitle(title); }

QString AmbrelStyle::shortcutText(const QString& portable) const {
  return QKeySequence(portable, QKeySequence::PortableText).toString(QKeySequence::NativeText);
}

QString AmbrelStyle::standardShortcutText(const QString& standardKey) const {
  bool known = false;
  const int value = QMetaEnum::fromType<QKeySequence::StandardKey>().keyToValue(
      standardKey.toLatin1().constData(), &known);
  if (!known) return QString();
  const QList<QKeySequence> bindings =
      QKeySequence::keyBindings(static_cast<QKeySequence::StandardKey>(value));
  return bindings.isEmpty() ? QString() : bindings.first().toString(QKeySequence::NativeText);
}

bool AmbrelStyle::eventFilter(QObject* watched, QEvent* event) {
  if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationFontChange) {
    updateTextScale();
  }
  return QObject::eventFilter(watched, event);
}

void AmbrelStyle::updateTextScale() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const qreal scale =
      ambrelTextScale(QGuiApplication::font(), screen ? screen->logicalDotsPerInchY() : 96.0);
  if (qFuzzyCompare(scale, textScale_)) return;
  textScale_ = scale;
  emit textScaleChanged();
}

}  // namespace ambrel
