#pragma once

#include <QObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <memory>

#include "app/ambrel_bootstrap.h"

namespace ambrel {
class AmbrelContext;
}

namespace frame_test {

// A QML object made from inline source; empty with the errors in `errors` when
// it fails.
struct Made {
  std::unique_ptr<QObject> object;
  QString errors;
};
Made makeFromSource(QQmlEngine& engine, const QByteArray& source);

// Lets queued calls, deferred deletes and polish run.
void settle();

// The frame started as the program starts it, in a hidden window with the
// host's native services, settings in a fresh temporary folder and English
// as the start language.
class StartedFrame {
 public:
  explicit StartedFrame(const QString& startLocale = QStringLiteral("en"));
  ~StartedFrame();

  ambrel::AmbrelRunResult result;
  QTemporaryDir dataDir;
  std::unique_ptr<QQmlEngine> engine;
  std::unique_ptr<QQuickWindow> window;

  ambrel::AmbrelContext& context() const;
  // The object named `name` anywhere under the root (items, popups, menus).
  QObject* find(const QString& name) const;
  // A QML expression evaluated on `object`, e.g. "Accessible.name".
  QVariant eval(QObject* object, const QString& expression) const;
  // Waits until every settings write started so far is on disk.
  void flushSettings() const;
  QString settingsPath() const;
  QByteArray settingsText() const;
};

}  // namespace frame_test
