#include "app/native_services.h"

#include <QQmlEngine>
#include <QVariant>

namespace ambrel {
namespace {
constexpr const char* kOrderProperty = "_ambrel_native_services";

QByteArray propertyName(const char* name) { return QByteArray("_ambrel_service_") + name; }
}  // namespace

void registerNativeService(QQmlEngine& engine, QObject* service, const char* name) {
  service->setParent(&engine);
  service->setObjectName(QString::fromLatin1(name));
  engine.setProperty(propertyName(name).constData(), QVariant::fromValue(service));
  QStringList order = engine.property(kOrderProperty).toStringList();
  order.append(QString::fromLatin1(name));
  engine.setProperty(kOrderProperty, order);
}

QStringList registeredNativeServices(const QQmlEngine& engine) {
  return engine.property(kOrderProperty).toStringList();
}

QObject* nativeServiceObject(const QQmlEngine& engine, const char* name) {
  return engine.property(propertyName(name).constData()).value<QObject*>();
}

}  // namespace ambrel
