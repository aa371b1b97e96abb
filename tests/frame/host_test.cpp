#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>

#include "app/ambrel_bootstrap.h"
#include "app/native_services.h"
#include "engine_window.h"
#include "frame_test_support.h"
#include "host_start.h"
#include "services/quick_window_manager.h"

namespace {

TEST(HostTest, RegistersTheNativeServicesInOrder) {
  QQmlEngine engine;
  QQuickWindow window;
  pelmaro_host::registerNativePlugins(engine, window);
  EXPECT_EQ(ambrel::registeredNativeServices(engine),
            (QStringList{"file_selector", "screen_retriever", "window_manager", "file_saver",
                         "folder_picker", "screen_capturer"}));
  EXPECT_NE(ambrel::nativeService<ambrel::FileOpenDialogService>(engine), nullptr);
  EXPECT_NE(ambrel::nativeService<ambrel::ScreenService>(engine), nullptr);
  EXPECT_NE(ambrel::nativeService<ambrel::WindowManagerService>(engine), nullptr);
  EXPECT_NE(ambrel::nativeService<ambrel::FolderDialogService>(engine), nullptr);
  EXPECT_NE(ambrel::nativeService<ambrel::ScreenCaptureService>(engine), nullptr);
}

TEST(HostTest, CreatesTheWindowHiddenWithTheHostShape) {
  pelmaro_host::EngineWindow window;
  window.create(QStringLiteral("pelmaro"), QPoint(10, 10), QSize(1280, 720));
  EXPECT_FALSE(window.window()->isVisible());
  EXPECT_EQ(window.window()->geometry(), QRect(10, 10, 1280, 720));
  EXPECT_EQ(window.window()->title(), QStringLiteral("pelmaro"));
}

TEST(HostTest, RootThatCannotLoadEndsWithExitCodeOne) {
  QTemporaryDir data;
  qputenv("AMBREL_DATA_DIR", data.path().toUtf8());
  bool entered = false;
  const int code = pelmaro_host::runHost(
      [&entered](QQmlEngine& engine, QQuickWindow& window, const QStringList&) {
        entered = true;
        ambrel::AmbrelRunOptions options;
        // A tiny QML file with a syntax error, kept beside this test.
        options.root = QUrl::fromLocalFile(QStringLiteral(FRAME_TEST_DIR "/broken_root.qml"));
        return ambrel::AmbrelBootstrap::run(
            engine, window,
            ambrel::AmbrelBootstrap::homeFromUrl(
                QUrl(QStringLiteral("qrc:/qt/qml/Ambrel/AmbrelPlaceholderHome.qml"))),
            options);
      },
      {});
  qunsetenv("AMBREL_DATA_DIR");
  EXPECT_TRUE(entered);
  EXPECT_EQ(code, 1);
}

TEST(HostTest, FirstStartCreatesTheSettingsFolderAndStoresTheLanguage) {
  frame_test::StartedFrame frame(QStringLiteral("fr"));
  ASSERT_TRUE(frame.result.started);
  frame.flushSettings();
  EXPECT_TRUE(QDir(frame.dataDir.path()).exists(QStringLiteral("pelmaro")));
  EXPECT_TRUE(frame.settingsText().contains("\"locale\": \"fr\"")) << frame.settingsText().data();
}

TEST(HostTest, UnusableSettingsFolderStartsWithSettingsInMemory) {
  QTemporaryDir data;
  QFile blocker(QDir(data.path()).filePath(QStringLiteral("file")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  // The settings folder would have to be made inside a plain file.
  qputenv("AMBREL_DATA_DIR", blocker.fileName().toUtf8());
  qputenv("AMBREL_LOCALE", "en");
  QQmlEngine engine;
  QQuickWindow window;
  pelmaro_host::registerNativePlugins(engine, window);
  const ambrel::AmbrelRunResult result = ambrel::AmbrelBootstrap::run(
      engine, window,
      ambrel::AmbrelBootstrap::homeFromUrl(
          QUrl(QStringLiteral("qrc:/qt/qml/Ambrel/AmbrelPlaceholderHome.qml"))));
  qunsetenv("AMBREL_DATA_DIR");
  qunsetenv("AMBREL_LOCALE");
  EXPECT_TRUE(result.started) << result.error.toStdString();
}

TEST(HostTest, WindowManagerFailureStillStartsTheInterface) {
  QTemporaryDir data;
  qputenv("AMBREL_DATA_DIR", data.path().toUtf8());
  QQmlEngine engine;  // no native services at all
  QQuickWindow window;
  window.setGeometry(10, 10, 1280, 720);
  const ambrel::AmbrelRunResult result = ambrel::AmbrelBootstrap::run(
      engine, window,
      ambrel::AmbrelBootstrap::homeFromUrl(
          QUrl(QStringLiteral("qrc:/qt/qml/Ambrel/AmbrelPlaceholderHome.qml"))));
  qunsetenv("AMBREL_DATA_DIR");
  EXPECT_TRUE(result.started) << result.error.toStdString();
  EXPECT_EQ(window.size(), QSize(1280, 720));
}

TEST(HostTest, CentresInTheAvailableArea) {
  EXPECT_EQ(pelmaro_host::centredOrigin(QRectF(0, 0, 1400, 900), QSizeF(1100, 760)),
            QPoint(150, 70));
  EXPECT_EQ(pelmaro_host::centredOrigin(QRectF(1920, 40, 1920, 1040), QSizeF(1100, 760)),
            QPoint(2330, 180));
}

}  // namespace
