#include "frame_test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QQmlContext>
#include <QQmlExpression>
#include <QUrl>

#include "app/ambrel_context.h"
#include "app/app_providers.h"
#include "engine_window.h"
#include "state/provider_container.h"

namespace frame_test {

Made makeFromSource(QQmlEngine& engine, const QByteArray& source) {
  QQmlComponent component(&engine);
  component.setData(source, QUrl(QStringLiteral("qrc:/frame_test/Inline.qml")));
  Made made;
  made.object.reset(component.create());
  if (!made.object) made.errors = component.errorString();
  return made;
}

void settle() {
  for (int i = 0; i < 5; ++i) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
}

StartedFrame::StartedFrame(const QString& startLocale) {
  qputenv("AMBREL_DATA_DIR", dataDir.path().toUtf8());
  qputenv("AMBREL_LOCALE", startLocale.toUtf8());
  engine = std::make_unique<QQmlEngine>();
  window = std::make_unique<QQuickWindow>();
  window->setGeometry(10, 10, 1280, 720);
  pelmaro_host::registerNativePlugins(*engine, *window);
  result = ambrel::AmbrelBootstrap::run(*engine, *window,
                                        ambrel::AmbrelBootstrap::homeFromUrl(QUrl(QStringLiteral(
                                            "qrc:/qt/qml/Ambrel/AmbrelPlaceholderHome.qml"))));
  settle();
}

StartedFrame::~StartedFrame() {
  if (result.started) flushSettings();
  window.reset();
  engine.reset();
  qunsetenv("AMBREL_DATA_DIR");
  qunsetenv("AMBREL_LOCALE");
}

ambrel::AmbrelContext& StartedFrame::context() const { return *ambrel::AmbrelContext::of(*engine); }

QObject* StartedFrame::find(const QString& name) const {
  if (result.root == nullptr) return nullptr;
  if (QObject* found = result.root->findChild<QObject*>(name)) return found;
  // Popups live in the window's overlay, outside the root's children.
  return window->contentItem()->findChild<QObject*>(name);
}

QVariant StartedFrame::eval(QObject* object, const QString& expression) const {
  QQmlExpression expr(qmlContext(object), object, expression);
  return expr.evaluate();
}

void StartedFrame::flushSettings() const {
  // The store writes one after another, so once this write is on disk every
  // earlier one is too.
  auto& settings = context().container().read(ambrel::settingsServiceProvider);
  settings.setString(QStringLiteral("test.flush"), QStringLiteral("1")).waitForFinished();
}

QString StartedFrame::settingsPath() const {
  return QDir(dataDir.path()).filePath(QStringLiteral("pelmaro/settings.json"));
}

QByteArray StartedFrame::settingsText() const {
  QFile file(settingsPath());
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace frame_test
