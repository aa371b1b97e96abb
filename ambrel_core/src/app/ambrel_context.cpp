#include "app/ambrel_context.h"

#include <QDate>
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QQmlEngine>
#include <QTextStream>

#include "app/app_providers.h"
#include "app/locale_controller.h"
#include "app/open_url.h"
#include "app/shell_strings.h"
#include "app/shell_strings_provider.h"
#include "app/theme_mode_controller.h"
#include "app/toolkit_labels.h"
#include "app/tracked_url.h"
#include "state/provider_container.h"
#include "ui/style/ambrel_style.h"

namespace ambrel {
namespace {
constexpr const char* kEngineProperty = "_ambrel_context";

QString fromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
}  // namespace

bool ambrelPlatformPrefersDark() {
  const QPalette palette = QGuiApplication::palette();
  return palette.color(QPalette::Window).lightness() <
         palette.color(QPalette::WindowText).lightness();
}

QString ambrelThemeToggleIcon(const QString& modeName) {
  if (modeName == QLatin1String("light")) return QStringLiteral("dark_mode");
  if (modeName == QLatin1String("dark")) return QStringLiteral("brightness_auto");
  return QStringLiteral("light_mode");
}

AmbrelContext::AmbrelContext(std::unique_ptr<ProviderContainer> container, QQmlEngine& engine)
    : container_(std::move(container)),
      engine_(&engine),
      spec_(&container_->read(appSpecProvider)),
      themeMode_(&container_->read(themeModeProvider)),
      locale_(&container_->read(ambrelLocaleProvider)),
      texts_(container_->readShared(ambrelShellStringsProvider)),
      systemDark_(ambrelPlatformPrefersDark()) {
  connect(themeMode_, &ThemeModeController::modeChanged, this, [this] {
    emit themeModeChanged();
    emit textsChanged();
    updateDark();
  });
  connect(locale_, &AmbrelLocaleController::localeChanged, this, &AmbrelContext::updateLocale);
  if (QCoreApplication::instance() != nullptr)
    QCoreApplication::instance()->installEventFilter(this);
  translations_.apply(locale_->state(), nullptr);
  dark_ = wantsDark();
  AmbrelStyle::of(engine).setDark(dark_);
}

AmbrelContext::~AmbrelContext() = default;

void AmbrelContext::attach(QQmlEngine& engine, AmbrelContext* context) {
  context->setParent(&engine);
  QJSEngine::setObjectOwnership(context, QJSEngine::CppOwnership);
  engine.setProperty(kEngineProperty, QVariant::fromValue(context));
}

AmbrelContext* AmbrelContext::of(const QQmlEngine& engine) {
  return engine.property(kEngineProperty).value<AmbrelContext*>();
}

AmbrelContext* AmbrelContext::create(QQmlEngine* engine, QJSEngine*) {
  AmbrelContext* context = of(*engine);
  if (context == nullptr) {
    QTextStream(stderr) << "AmbrelContext is only available after AmbrelBootstrap::run\n";
  }
  return context;
}

QString AmbrelContext::versionLabel() const { return QStringLiteral("v") + spec_->version; }

QString AmbrelContext::aboutUrl() const {
  return ambrelTrackedUrl(spec_->website, u"about", spec_->id, spec_->version);
}

QString AmbrelContext::themeMode() const { return themeMode_->modeName(); }

QString AmbrelContext::themeToggleIcon() const { return ambrelThemeToggleIcon(themeMode()); }

QString AmbrelContext::themeToggleTooltip() const {
  const AmbrelShellStrings& texts = texts_->value();
  switch (themeMode_->state()) {
    case ThemeMode::light:
      return texts.switchToDark;
    case ThemeMode::dark:
      return texts.switchToSystem;
    case ThemeMode::system:
      break;
  }
  return texts.switchToLight;
}

int AmbrelContext::localeIndex() const { return locale_->localeIndex(); }
QString AmbrelContext::localeCode() const { return locale_->localeCode(); }
AmbrelLocale AmbrelContext::locale() const { return locale_->state(); }

QVariantList AmbrelContext::locales() const {
  QVariantList list;
  for (AmbrelLocale l : kAllLocales) {
    list.append(QVariantMap{{QStringLiteral("code"), fromView(localeName(l))},
                            {QStringLiteral("name"), fromView(localeOwnName(l))}});
  }
  return list;
}

const AmbrelShellStrings& AmbrelContext::shellTexts() const { return texts_->value(); }

ToolkitLabels AmbrelContext::toolkitLabels() const {
  ToolkitLabels labels = ambrelToolkitLabelsFor(locale());
  labels.close = ambrelCloseLabel(locale());
  return labels;
}

QString AmbrelContext::footerText() const {
  const AmbrelShellStrings& texts = texts_->value();
  return spec_->brand + QStringLiteral(" \u2014 ") + texts.tagline + QStringLiteral(" \u00B7 ") +
         texts.feedbackLabel;
}

QString AmbrelContext::footerUrl() const {
  return ambrelTrackedUrl(ambrelFeedbackUrl(spec_->website, localeCode()), u"footer", spec_->id,
                          spec_->version);
}

void AmbrelContext::setSystemDark(bool dark) {
  if (dark == systemDark_) return;
  systemDark_ = dark;
  updateDark();
}

void AmbrelContext::toggleThemeMode() { themeMode_->requestToggle(); }

void AmbrelContext::selectLocale(int index) { locale_->select(index); }

void AmbrelContext::openUrl(const QString& url) const {
  if (const auto failure = ambrel::openUrl(url)) QTextStream(stderr) << *failure << '\n';
}

QString AmbrelContext::legalLine() const {
  return QStringLiteral("\u00A9 %1 %2 \u2014 %3")
      .arg(QDate::currentDate().year())
      .arg(spec_->brand, texts_->value().tagline);
}

bool AmbrelContext::eventFilter(QObject* watched, QEvent* event) {
  if (watched == QCoreApplication::instance() &&
      (event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::ThemeChange)) {
    setSystemDark(ambrelPlatformPrefersDark());
  }
  return QObject::eventFilter(watched, event);
}

bool AmbrelContext::wantsDark() const {
  return themeMode_->state() == ThemeMode::dark ||
         (themeMode_->state() == ThemeMode::system && systemDark_);
}

void AmbrelContext::updateDark() {
  const bool dark = wantsDark();
  if (dark == dark_) return;
  dark_ = dark;
  AmbrelStyle::of(*engine_).setDark(dark);
  emit darkChanged();
}

void AmbrelContext::updateLocale() {
  // The texts' provider has already switched language; it was connected first.
  translations_.apply(locale_->state(), engine_);
  emit localeChanged();
  emit textsChanged();
}

}  // namespace ambrel
