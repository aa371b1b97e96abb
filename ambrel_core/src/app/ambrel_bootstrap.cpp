#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTextStream>
#include <exception>

#include "app/ambrel_bootstrap.h"
#include "app/ambrel_context.h"
#include "app/app_providers.h"
#include "app/native_services.h"
#include "app/settings_directory.h"
#include "services/settings/json_settings_service.h"
#include "services/settings/memory_settings_service.h"
#include "state/provider_container.h"
#include "ui/style/ambrel_style.h"

namespace ambrel {
namespace {

// Without a window manager, or with its window gone, the window keeps the
// shape the host gave it and the interface still starts.
// The window opens where it last closed, where that is still on a screen.
void setUpWindow(QQmlEngine& engine, const AppSpec& spec,
                 const std::shared_ptr<SettingsService>& settings) {
  auto* windowManager = nativeService<WindowManagerService>(engine);
  if (windowManager == nullptr || !windowManager->ensureInitialized()) return;
  WindowOptions options;
  options.size = spec.defaultSize;
  options.center = true;
  options.minimumSize = spec.minimumSize;
  options.title = spec.title;
  options.stored =
      placementFromSettings(settings->getString(QString::fromLatin1(kWindowGeometryKey)),
                            settings->getString(QString::fromLatin1(kWindowMaximizedKey)));
  options.onClosing = [settings](const WindowPlacement& placement) {
    // Failures of these writes reach the console like every settings write's.
    settings->setString(QString::fromLatin1(kWindowGeometryKey), geometrySetting(placement.frame));
    settings->setString(QString::fromLatin1(kWindowMaximizedKey),
                        placement.maximized ? QStringLiteral("true") : QStringLiteral("false"));
  };
  QPointer<WindowManagerService> guard(windowManager);
  windowManager->waitUntilReadyToShow(options, [guard] {
    if (guard.isNull()) return;
    guard->show();
    guard->focus();
  });
}

std::shared_ptr<SettingsService> openSettings(const QString& folder) {
  try {
    return std::make_shared<JsonSettingsService>(folder);
  } catch (const std::exception& error) {
    QTextStream(stderr) << "Settings folder \"" << folder << "\" cannot be used (" << error.what()
                        << "); settings are kept in memory for this run\n";
  }
  return std::make_shared<MemorySettingsService>();
}

QString componentErrors(const QQmlComponent& component) {
  QStringList lines;
  for (const QQmlError& error : component.errors()) lines.append(error.toString());
  return lines.join(QLatin1Char('\n'));
}

}  // namespace

AmbrelHome AmbrelBootstrap::homeFromUrl(const QUrl& url) {
  return [url](QQmlEngine& engine) { return new QQmlComponent(&engine, url, &engine); };
}

AmbrelRunResult AmbrelBootstrap::run(QQmlEngine& engine, QQuickWindow& window,
                                     const AmbrelHome& home, const AmbrelRunOptions& options) {
  // The toolkit: Material controls and the icon font, before any QML loads.
  // The style is fixed once per process, before the first engine loads controls.
  if (QQuickStyle::name() != QLatin1String("Material")) {
    QQuickStyle::setStyle(QStringLiteral("Material"));
  }
  // Qt 6.4 does not search the modules' resource prefix by itself.
  engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
  AmbrelStyle::loadIconFont();

  const AppSpec& spec = options.spec;
  const std::shared_ptr<SettingsService> settings = openSettings(settingsDirectory(spec));
  setUpWindow(engine, spec, settings);

  auto container = std::make_unique<ProviderContainer>();
  container->overrideWith(appSpecProvider, std::make_shared<AppSpec>(spec));
  container->overrideWith(settingsServiceProvider, settings);

  AmbrelRunResult result;
  try {
    AmbrelContext::attach(engine, new AmbrelContext(std::move(container), engine));
  } catch (const std::exception& error) {
    result.error = QStringLiteral("The app's state could not be set up: %1")
                       .arg(QString::fromLocal8Bit(error.what()));
    return result;
  }

  QQmlComponent* homeComponent = home ? home(engine) : nullptr;
  QQmlComponent root(&engine, options.root);
  if (root.isError() || homeComponent == nullptr || homeComponent->isError()) {
    result.error =
        QStringLiteral("The root component could not be loaded: %1")
            .arg(root.isError() || homeComponent == nullptr ? componentErrors(root)
                                                            : componentErrors(*homeComponent));
    return result;
  }
  QObject* object = root.createWithInitialProperties(
      {{QStringLiteral("home"), QVariant::fromValue(homeComponent)}}, engine.rootContext());
  auto* item = qobject_cast<QQuickItem*>(object);
  if (item == nullptr) {
    delete object;
    result.error =
        QStringLiteral("The root component could not be created: %1").arg(componentErrors(root));
    return result;
  }
  QJSEngine::setObjectOwnership(item, QJSEngine::CppOwnership);
  item->setParentItem(window.contentItem());
  item->setParent(window.contentItem());
  result.root = item;
  result.started = true;
  return result;
}

}  // namespace ambrel
