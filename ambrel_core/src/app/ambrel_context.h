#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <memory>

#include "app/ambrel_locale.h"
#include "app/app_spec.h"
#include "app/qt_translations.h"
#include "app/shell_strings.h"
#include "app/text_set.h"
#include "app/toolkit_labels.h"

class QQmlEngine;
class QJSEngine;

namespace ambrel {

class AmbrelLocaleController;
class ProviderContainer;
class ThemeModeController;

// What the frame's QML sees of the app's shared state: the identity record,
// the appearance, the interface language and the texts derived from them. It
// owns the provider container for the run and only reads and forwards; every
// change goes through the notifiers' own operations.
class AmbrelContext : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  QML_UNCREATABLE("made by AmbrelBootstrap::run")

  Q_PROPERTY(ambrel::AppSpec app READ app CONSTANT)
  Q_PROPERTY(QString versionLabel READ versionLabel CONSTANT)
  Q_PROPERTY(QString aboutUrl READ aboutUrl CONSTANT)
  Q_PROPERTY(bool dark READ dark NOTIFY darkChanged)
  Q_PROPERTY(QString themeToggleIcon READ themeToggleIcon NOTIFY themeModeChanged)
  Q_PROPERTY(QString themeToggleTooltip READ themeToggleTooltip NOTIFY textsChanged)
  Q_PROPERTY(int localeIndex READ localeIndex NOTIFY localeChanged)
  // Each entry: {code, name}, in the order of the language menu.
  Q_PROPERTY(QVariantList locales READ locales CONSTANT)
  Q_PROPERTY(ambrel::AmbrelShellStrings shellTexts READ shellTexts NOTIFY textsChanged)
  Q_PROPERTY(ambrel::ToolkitLabels toolkitLabels READ toolkitLabels NOTIFY textsChanged)
  Q_PROPERTY(QString footerText READ footerText NOTIFY textsChanged)
  Q_PROPERTY(QString footerUrl READ footerUrl NOTIFY localeChanged)

 public:
  // Takes the container, whose overrides must already be in place.
  AmbrelContext(std::unique_ptr<ProviderContainer> container, QQmlEngine& engine);
  ~AmbrelContext() override;

  // Makes `context` the engine's instance (the engine's child from then on).
  static void attach(QQmlEngine& engine, AmbrelContext* context);
  static AmbrelContext* of(const QQmlEngine& engine);
  static AmbrelContext* create(QQmlEngine* engine, QJSEngine*);

  ProviderContainer& container() { return *container_; }

  const AppSpec& app() const { return *spec_; }
  QString versionLabel() const;
  QString aboutUrl() const;

  QString themeMode() const;
  bool dark() const { return dark_; }
  QString themeToggleIcon() const;
  QString themeToggleTooltip() const;

  int localeIndex() const;
  QString localeCode() const;
  AmbrelLocale locale() const;
  QVariantList locales() const;
  const AmbrelShellStrings& shellTexts() const;
  ToolkitLabels toolkitLabels() const;

  QString footerText() const;
  QString footerUrl() const;

  // The platform's appearance, which the `system` mode follows.
  bool systemDark() const { return systemDark_; }
  void setSystemDark(bool dark);

  Q_INVOKABLE void toggleThemeMode();
  Q_INVOKABLE void selectLocale(int index);
  // Opens in the default browser without waiting; a failure goes to stderr.
  Q_INVOKABLE void openUrl(const QString& url) const;
  // "© <year now> <brand> — <tagline>", the year read at the moment of the call.
  Q_INVOKABLE QString legalLine() const;

 signals:
  void themeModeChanged();
  void darkChanged();
  void localeChanged();
  void textsChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool wantsDark() const;
  void updateDark();
  void updateLocale();

  std::unique_ptr<ProviderContainer> container_;
  QQmlEngine* engine_;
  const AppSpec* spec_;
  ThemeModeController* themeMode_;
  AmbrelLocaleController* locale_;
  std::shared_ptr<TextSet<AmbrelShellStrings>> texts_;
  QtTranslations translations_;
  bool systemDark_ = false;
  bool dark_ = false;
};

// Whether the platform's palette is a dark one.
bool ambrelPlatformPrefersDark();

// The toggle's icon by the stored mode name: the mode a press leads to.
QString ambrelThemeToggleIcon(const QString& modeName);

}  // namespace ambrel
