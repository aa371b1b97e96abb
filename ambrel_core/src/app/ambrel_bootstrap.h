#pragma once

#include <QString>
#include <QUrl>
#include <functional>

#include "app/app_spec.h"

class QQmlComponent;
class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace ambrel {

// The home screen: builds the component that the app root shows.
using AmbrelHome = std::function<QQmlComponent*(QQmlEngine&)>;

struct AmbrelRunOptions {
  AppSpec spec = pelmaroAppSpec();
  QUrl root = QUrl(QStringLiteral("qrc:/qt/qml/Ambrel/AmbrelApp.qml"));
};

// A start that could not create the root carries the reason in `error`.
struct AmbrelRunResult {
  bool started = false;
  QString error;
  QQuickItem* root = nullptr;
};

// The frame's start-up.
class AmbrelBootstrap {
 public:
  // Shapes the window through the window-manager service (any failure there
  // is dropped), opens the settings store (in memory for this run, with a line
  // on stderr, when the folder cannot be used), fills the providers and puts
  // the app root, showing `home`, into the window.
  static AmbrelRunResult run(QQmlEngine& engine, QQuickWindow& window, const AmbrelHome& home,
                             const AmbrelRunOptions& options = {});

  // A home made from a QML file, e.g. "qrc:/qt/qml/Pelmaro/PelmaroHome.qml".
  static AmbrelHome homeFromUrl(const QUrl& url);
};

}  // namespace ambrel
