#include "engine_window.h"

#include "app/native_services.h"
#include "services/file_dialogs.h"
#include "services/qt_screen_service.h"
#include "services/quick_window_manager.h"
#include "services/screen_capture.h"
#include "title_bar_theme.h"

namespace pelmaro_host {

EngineWindow::~EngineWindow() {
  // Items first, then the engine they were created by.
  window_.reset();
  engine_.reset();
}

void EngineWindow::create(const QString& title, QPoint origin, QSize size) {
  window_.reset();
  engine_.reset();
  engine_ = std::make_unique<QQmlEngine>();
  window_ = std::make_unique<QQuickWindow>();
  window_->setTitle(title);
  window_->setGeometry(QRect(origin, size));
  followSystemTitleBarTheme(*window_);
  registerNativePlugins(*engine_, *window_);
}

void registerNativePlugins(QQmlEngine& engine, QQuickWindow& window) {
  // The three file dialogs share one way to the desktop's dialogs.
  auto* dialogs = new DialogRoute(&window, DialogRoute::platformDefault(), {}, &engine);
  ambrel::registerNativeService(engine, new DesktopFileOpenDialog(dialogs),
                                ambrel::FileOpenDialogService::kName);
  auto* screen = new QtScreenService();
  ambrel::registerNativeService(engine, screen, ambrel::ScreenService::kName);
  ambrel::registerNativeService(engine, new QuickWindowManager(&window, screen),
                                ambrel::WindowManagerService::kName);
  // The save and folder dialogs and screen capture are this program's own
  // additions, after the three above.
  ambrel::registerNativeService(engine, new DesktopFileSaveDialog(dialogs),
                                ambrel::FileSaveDialogService::kName);
  ambrel::registerNativeService(engine, new DesktopFolderDialog(dialogs),
                                ambrel::FolderDialogService::kName);
  ambrel::registerNativeService(engine, new QtScreenCapture(&engine, &window),
                                ambrel::ScreenCaptureService::kName);
}

}  // namespace pelmaro_host
