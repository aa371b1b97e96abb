#pragma once

#include <QPoint>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSize>
#include <QString>
#include <memory>

namespace pelmaro_host {

// The top-level window with the QML engine that draws into it. The window is
// created hidden; it is shown once the app has put content into it.
class EngineWindow {
 public:
  EngineWindow() = default;
  EngineWindow(const EngineWindow&) = delete;
  EngineWindow& operator=(const EngineWindow&) = delete;
  ~EngineWindow();

  // Makes the window at `origin` with `size` (logical pixels) and the engine,
  // and registers the native services.
  void create(const QString& title, QPoint origin, QSize size);

  QQuickWindow* window() const { return window_.get(); }
  QQmlEngine* engine() const { return engine_.get(); }

 private:
  // The engine outlives the window's items, which hold its bindings.
  std::unique_ptr<QQmlEngine> engine_;
  std::unique_ptr<QQuickWindow> window_;
};

// Registers the file-open dialog, screen and window-manager services, in that
// order, and then the save and folder dialogs and screen capture.
void registerNativePlugins(QQmlEngine& engine, QQuickWindow& window);

}  // namespace pelmaro_host
