#pragma once

#include "services/settings/settings_service.h"
#include "state/provider.h"

#include <QFuture>
#include <QObject>
#include <QString>

#include <memory>

namespace ambrel {

// Holds the user's choice of appearance and writes every change back to the
// store under "themeMode".
class ThemeModeController : public QObject {
  Q_OBJECT
  Q_PROPERTY(ThemeMode mode READ state NOTIFY modeChanged)
  // The stored name ("system", "light", "dark"), for QML, which cannot reach
  // lower-case enumeration values.
  Q_PROPERTY(QString modeName READ modeName NOTIFY modeChanged)

 public:
  enum class ThemeMode { system, light, dark };
  Q_ENUM(ThemeMode)

  // Reads "themeMode": exactly "light" or "dark" select those; anything else,
  // other letter case included, means following the system.
  explicit ThemeModeController(std::shared_ptr<SettingsService> settings);

  ThemeMode state() const { return state_; }
  QString modeName() const;

  // Switches at once; the future completes when the file is written and fails
  // with the store's error, which does not undo the switch.
  QFuture<void> set(ThemeMode mode);
  // system → light → dark → system.
  QFuture<void> toggle();

  // For QML, which does not wait: a failed write is reported on the console.
  Q_INVOKABLE void requestToggle();
  Q_INVOKABLE void requestMode(const QString& name);

 signals:
  void modeChanged();

 private:
  std::shared_ptr<SettingsService> settings_;
  ThemeMode state_;
};

using ThemeMode = ThemeModeController::ThemeMode;

QString themeModeName(ThemeMode mode);

extern const Provider<ThemeModeController> themeModeProvider;

}  // namespace ambrel
