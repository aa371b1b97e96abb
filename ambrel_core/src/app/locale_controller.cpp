#include "app/locale_controller.h"

#include "app/app_providers.h"
#include "platform/installer_language.h"
#include "state/provider_container.h"

#include <QRegularExpression>
#include <QtGlobal>

#include <exception>

#ifdef _WIN32
#include "platform/os/user_locale.h"
#endif

namespace ambrel {
namespace {

const QString kLocaleKey = QStringLiteral("locale");

QString toQString(AmbrelLocale locale) {
  const std::string_view name = localeName(locale);
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

std::optional<QString> environmentValue(const char* name) {
  if (!qEnvironmentVariableIsSet(name)) return std::nullopt;
  return qEnvironmentVariable(name);
}

void reportLocaleFailure(const QFuture<void>& write) {
  QFuture<void>(write).onFailed([](const std::exception& error) {
    qWarning("Storing the interface language failed: %s", error.what());
  });
}

}  // namespace

namespace locale_internal {

std::optional<AmbrelLocale> parse(const std::optional<QString>& text) {
  if (!text) return std::nullopt;
  const QString cleaned = text->trimmed().toLower();
  if (cleaned.isEmpty()) return std::nullopt;
  static const QRegularExpression separators(QStringLiteral("[-_]"));
  const QString piece = cleaned.section(separators, 0, 0);
  if (piece == QLatin1String("english")) return AmbrelLocale::en;
  if (piece == QLatin1String("russian")) return AmbrelLocale::ru;
  return localeFromName(piece.toStdString());
}

}  // namespace locale_internal

AmbrelLocale resolveLocale(const std::optional<QString>& environmentValue,
                           const std::optional<QString>& installerValue,
                           const std::optional<QString>& storedValue,
                           const std::optional<QString>& systemLocaleName) {
  for (const auto* candidate :
       {&environmentValue, &storedValue, &installerValue, &systemLocaleName}) {
    if (const auto locale = locale_internal::parse(*candidate)) return *locale;
  }
  return AmbrelLocale::en;
}

std::optional<QString> systemLocaleName() {
#ifdef _WIN32
  const auto name = os::userLocaleName();
  if (!name) return std::nullopt;
  return QString::fromStdU16String(*name);
#else
  // The order in which the C library looks for the message language.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    QString value = qEnvironmentVariable(variable);
    if (value.isEmpty()) continue;
    const qsizetype end = value.indexOf(QRegularExpression(QStringLiteral("[.@]")));
    if (end >= 0) value.truncate(end);
    return value;
  }
  return std::nullopt;
#endif
}

const Provider<LocaleSources> localeSourcesProvider{
    "localeSourcesProvider", [](ProviderContainer& container) {
      return std::make_shared<LocaleSources>(LocaleSources{
          .environment = [] { return environmentValue("AMBREL_LOCALE"); },
          .installer =
              [&container] {
                const AppSpec& spec = container.read(appSpecProvider);
                return readInstallerLanguage(spec.brand, spec.id);
              },
          .systemLocaleName = [] { return ambrel::systemLocaleName(); },
      });
    }};

AmbrelLocaleController::AmbrelLocaleController(std::shared_ptr<SettingsService> settings,
                                               const LocaleSources& sources)
    : settings_(std::move(settings)) {
  const std::optional<QString> stored = settings_->getString(kLocaleKey);
  const std::optional<QString> installer = stored ? std::nullopt : sources.installer();
  state_ = resolveLocale(sources.environment(), installer, stored, sources.systemLocaleName());
  // A first start remembers what it decided, so later starts no longer depend
  // on the registry or the system; the start does not wait for the file.
  if (!stored) settings_->setString(kLocaleKey, toQString(state_));
}

QString AmbrelLocaleController::localeCode() const { return toQString(state_); }

QFuture<void> AmbrelLocaleController::set(AmbrelLocale locale) {
  if (locale != state_) {
    state_ = locale;
    emit localeChanged();
  }
  return settings_->setString(kLocaleKey, toQString(locale));
}

void AmbrelLocaleController::select(int index) {
  if (index < 0 || index >= static_cast<int>(kAllLocales.size())) {
    qWarning("No interface language at index %d", index);
    return;
  }
  reportLocaleFailure(set(kAllLocales[static_cast<std::size_t>(index)]));
}

const Provider<AmbrelLocaleController> ambrelLocaleProvider{
    "ambrelLocaleProvider", [](ProviderContainer& container) {
      return std::make_shared<AmbrelLocaleController>(container.readShared(settingsServiceProvider),
                                                      container.read(localeSourcesProvider));
    }};

}  // namespace ambrel
