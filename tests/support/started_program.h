#pragma once

// The program started as the host starts it, in a hidden window of the test's
// own: what the frame's and the home screen's tests drive.

#include <QObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QRect>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

#include "app/ambrel_bootstrap.h"

namespace ambrel {
class AmbrelContext;
}

namespace test_support {

// Lets queued calls, deferred deletes and polish run.
void settle();

// A QML object made from inline source; empty with the errors in `errors` when
// it fails.
struct Made {
  std::unique_ptr<QObject> object;
  QString errors;
};
Made makeFromSource(QQmlEngine& engine, const QByteArray& source);

class StartedProgram {
 public:
  // Registers the native services the test wants and runs the start-up.
  using Start = std::function<ambrel::AmbrelRunResult(QQmlEngine&, QQuickWindow&)>;

  // Settings in `dataDir`, `startLocale` as the start language.
  StartedProgram(const QString& dataDir, const QString& startLocale, const QRect& geometry,
                 const Start& start);
  ~StartedProgram();
  StartedProgram(const StartedProgram&) = delete;
  StartedProgram& operator=(const StartedProgram&) = delete;

  ambrel::AmbrelRunResult result;
  std::unique_ptr<QQmlEngine> engine;
  std::unique_ptr<QQuickWindow> window;

  ambrel::AmbrelContext& context() const;
  // The object named `name` anywhere under the root (items, popups, menus).
  QObject* find(const QString& name) const;
  // Every item named `name` in the window, in the order of the item tree.
  // Repeaters' delegates are found here even though no object owns them.
  QList<QQuickItem*> itemsNamed(const QString& name) const;
  // A QML expression evaluated on `object`, e.g. "Accessible.name".
  QVariant eval(QObject* object, const QString& expression) const;
  // Waits until every settings write started so far is on disk.
  void flushSettings() const;
};

}  // namespace test_support
