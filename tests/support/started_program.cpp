#include "started_program.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QUrl>

#include "app/ambrel_context.h"
#include "app/app_providers.h"
#include "state/provider_container.h"

namespace test_support {

void settle() {
  for (int i = 0; i < 5; ++i) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
}

Made makeFromSource(QQmlEngine& engine, const QByteArray& source) {
  QQmlComponent component(&engine);
  component.setData(source, QUrl(QStringLiteral("qrc:/test_support/Inline.qml")));
  Made made;
  made.object.reset(component.create());
  if (!made.object) made.errors = component.errorString();
  return made;
}

StartedProgram::StartedProgram(const QString& dataDir, const QString& startLocale,
                               const QRect& geometry, const Start& start) {
  qputenv("AMBREL_DATA_DIR", dataDir.toUtf8());
  qputenv("AMBREL_LOCALE", startLocale.toUtf8());
  engine = std::make_unique<QQmlEngine>();
  window = std::make_unique<QQuickWindow>();
  window->setGeometry(geometry);
  result = start(*engine, *window);
  settle();
}

StartedProgram::~StartedProgram() {
  if (result.started) flushSettings();
  window.reset();
  engine.reset();
  qunsetenv("AMBREL_DATA_DIR");
  qunsetenv("AMBREL_LOCALE");
}

ambrel::AmbrelContext& StartedProgram::context() const {
  return *ambrel::AmbrelContext::of(*engine);
}

QObject* StartedProgram::find(const QString& name) const {
  if (result.root == nullptr) return nullptr;
  if (QObject* found = result.root->findChild<QObject*>(name)) return found;
  // Popups live in the window's overlay, outside the root's children.
  if (QObject* found = window->contentItem()->findChild<QObject*>(name)) return found;
  const QList<QQuickItem*> items = itemsNamed(name);
  return items.isEmpty() ? nullptr : items.first();
}

QList<QQuickItem*> StartedProgram::itemsNamed(const QString& name) const {
  QList<QQuickItem*> found;
  QList<QQuickItem*> todo{window->contentItem()};
  while (!todo.isEmpty()) {
    QQuickItem* item = todo.takeFirst();
    if (item->objectName() == name) found.append(item);
    const QList<QQuickItem*> children = item->childItems();
    for (qsizetype i = children.size() - 1; i >= 0; --i) todo.prepend(children[i]);
  }
  return found;
}

QVariant StartedProgram::eval(QObject* object, const QString& expression) const {
  QQmlExpression expr(qmlContext(object), object, expression);
  return expr.evaluate();
}

void StartedProgram::flushSettings() const {
  // The store writes one after another, so once this write is on disk every
  // earlier one is too.
  auto& settings = context().container().read(ambrel::settingsServiceProvider);
  settings.setString(QStringLiteral("test.flush"), QStringLiteral("1")).waitForFinished();
}

}  // namespace test_support
