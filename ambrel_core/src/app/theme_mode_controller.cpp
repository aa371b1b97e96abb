#include "app/theme_mode_controller.h"

#include "app/app_providers.h"
#include "state/provider_container.h"

#include <exception>

namespace ambrel {
namespace {

const QString kThemeModeKey = QStringLiteral("themeMode");

ThemeMode nextMode(ThemeMode mode) {
  switch (mode) {
    case ThemeMode::system:
      return ThemeMode::light;
    case ThemeMode::light:
      return ThemeMode::dark;
    case ThemeMode::dark:
      return ThemeMode::system;
  }
  return ThemeMode::system;
}

void reportThemeModeFailure(QFuture<void> write) {
  write.onFailed([](const std::exception& error) {
    qWarning("Storing the theme mode failed: %s", error.what());
  });
}

}  // namespace

QString themeModeName(ThemeMode mode) {
  switch (mode) {
    case ThemeMode::light:
      return QStringLiteral("light");
    case ThemeMode::dark:
      return QStringLiteral("dark");
    case ThemeMode::system:
      break;
  }
  return QStringLiteral("system");
}

ThemeModeController::ThemeModeController(std::shared_ptr<SettingsService> settings)
    : settings_(std::move(settings)), state_(ThemeMode::system) {
  const std::optional<QString> stored = settings_->getString(kThemeModeKey);
  if (stored == QLatin1String("light")) {
    state_ = ThemeMode::light;
  } else if (stored == QLatin1String("dark")) {
    state_ = ThemeMode::dark;
  }
}

QString ThemeModeController::modeName() const { return themeModeName(state_); }

QFuture<void> ThemeModeController::set(ThemeMode mode) {
  if (mode != state_) {
    state_ = mode;
    emit modeChanged();
  }
  return settings_->setString(kThemeModeKey, themeModeName(mode));
}

QFuture<void> ThemeModeController::toggle() { return set(nextMode(state_)); }

void ThemeModeController::requestToggle() { reportThemeModeFailure(toggle()); }

void ThemeModeController::requestMode(const QString& name) {
  for (const ThemeMode mode : {ThemeMode::system, ThemeMode::light, ThemeMode::dark}) {
    if (themeModeName(mode) == name) {
      reportThemeModeFailure(set(mode));
      return;
    }
  }
  qWarning("Unknown theme mode \"%s\"", qUtf8Printable(name));
}

const Provider<ThemeModeController> themeModeProvider{
    "themeModeProvider", [](ProviderContainer& container) {
      return std::make_shared<ThemeModeController>(container.readShared(settingsServiceProvider));
    }};

}  // namespace ambrel
