#pragma once

#include "app/ambrel_locale.h"
#include "services/settings/settings_service.h"
#include "state/provider.h"

#include <QFuture>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace ambrel {

namespace locale_internal {
// Accepts a language code in any case, with blanks around it and a region after
// "-" or "_" (de, pt_BR, zh-Hans-CN), and the installer's names "english" and
// "russian". Anything else gives nothing.
std::optional<AmbrelLocale> parse(const std::optional<QString>& text);
}  // namespace locale_internal

// The first of the four candidates that names a language, in this order of
// precedence: environment, stored, installer, system; English when none does.
AmbrelLocale resolveLocale(const std::optional<QString>& environmentValue,
                           const std::optional<QString>& installerValue,
                           const std::optional<QString>& storedValue,
                           const std::optional<QString>& systemLocaleName);

// The operating system's locale name: the user's locale (en-US) on Windows; on
// other systems LC_ALL, LC_MESSAGES or LANG, the first that is not empty, with
// its codeset and modifier removed (de_DE.UTF-8@euro gives de_DE).
std::optional<QString> systemLocaleName();

// Where the language controller's outside inputs come from, so that a test can
// give its own.
struct LocaleSources {
  std::function<std::optional<QString>()> environment;  // AMBREL_LOCALE
  std::function<std::optional<QString>()> installer;    // the installer's registry value
  std::function<std::optional<QString>()> systemLocaleName;
};

// The real sources: the process environment, the registry key named by the
// AppSpec (read only when asked), and the operating system's locale.
extern const Provider<LocaleSources> localeSourcesProvider;

// Holds the interface language in force.
class AmbrelLocaleController : public QObject {
  Q_OBJECT
  Q_PROPERTY(int locale READ localeIndex NOTIFY localeChanged)
  Q_PROPERTY(QString localeName READ localeCode NOTIFY localeChanged)

 public:
  // Decides the start language. On a first start (nothing stored) the decision
  // is stored without waiting for the write; a stored value is never
  // overwritten here, and the registry is read only when nothing is stored.
  AmbrelLocaleController(std::shared_ptr<SettingsService> settings, const LocaleSources& sources);

  AmbrelLocale state() const { return state_; }
  int localeIndex() const { return static_cast<int>(state_); }
  QString localeCode() const;

  // Switches at once; the future completes when the choice is on disk and
  // fails with the store's error.
  QFuture<void> set(AmbrelLocale locale);

  // For the language menu: switches to kAllLocales[index] without waiting;
  // a failed write is reported on the console.
  Q_INVOKABLE void select(int index);

 signals:
  void localeChanged();

 private:
  std::shared_ptr<SettingsService> settings_;
  AmbrelLocale state_;
};

extern const Provider<AmbrelLocaleController> ambrelLocaleProvider;

}  // namespace ambrel
