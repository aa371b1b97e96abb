#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>

#include "app/ambrel_bootstrap.h"
#include "app/native_services.h"
#include "app/window_placement.h"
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

// The first size where it fits, shrunk and centred where it does not, and
// the last place only where its title bar is still on a screen.
TEST(HostTest, TheWindowIsLaidInsideTheScreen) {
  using ambrel::WindowPlacement;
  const QSize preferred(1100, 760);
  const QSize minimum(680, 480);
  const QMargins frame = ambrel::kUsualFrame;  // 8, 32, 8, 8
  struct Case {
    const char* what;
    QList<QRect> screens;
    std::optional<WindowPlacement> stored;
    QRect expected;
  } cases[] = {
      {"a large screen keeps the first size, centred",
       {{0, 40, 1920, 1040}},
       {},
       {402, 160, 1116, 800}},
      {"1366 x 768: shrunk to the height", {{0, 0, 1366, 768}}, {}, {125, 0, 1116, 768}},
      {"150 % on 1600 x 1000", {{0, 0, 1067, 667}}, {}, {0, 0, 1067, 667}},
      {"a screen below the minimum", {{0, 0, 600, 400}}, {}, {0, 0, 600, 400}},
      {"the last place, on a screen",
       {{0, 0, 1920, 1080}},
       WindowPlacement{{100, 90, 900, 600}},
       {100, 90, 900, 600}},
      {"the last place on a second screen still there",
       {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}},
       WindowPlacement{{2000, 50, 900, 600}, true},
       {2000, 50, 900, 600}},
      {"the last place on a screen now gone",
       {{0, 0, 1920, 1080}},
       WindowPlacement{{2000, 50, 900, 600}},
       {402, 140, 1116, 800}},
      {"the title bar above the screen",
       {{0, 0, 1920, 1080}},
       WindowPlacement{{300, -20, 900, 600}},
       {402, 140, 1116, 800}},
      {"only a sliver of the title bar on the screen",
       {{0, 0, 1920, 1080}},
       WindowPlacement{{1850, 100, 900, 600}},
       {402, 140, 1116, 800}},
      {"the last size larger than the screen is now",
       {{0, 0, 1366, 768}},
       WindowPlacement{{0, 0, 1900, 1000}},
       {0, 0, 1366, 768}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(
        ambrel::placeWindow(c.screens, c.screens.front(), preferred, minimum, frame, c.stored),
        c.expected)
        << c.what;
  }
}

TEST(HostTest, ThePlaceIsStoredAsTwoStrings) {
  using ambrel::placementFromSettings;
  using ambrel::WindowPlacement;
  EXPECT_EQ(ambrel::geometrySetting({-1200, 40, 900, 600}), "-1200,40,900,600");
  EXPECT_EQ(placementFromSettings(QStringLiteral("-1200,40,900,600"), QStringLiteral("true")),
            (WindowPlacement{{-1200, 40, 900, 600}, true}));
  EXPECT_EQ(placementFromSettings(QStringLiteral("10, 20, 900, 600"), std::nullopt),
            (WindowPlacement{{10, 20, 900, 600}, false}));
  for (const char* bad : {"", "1,2,3", "1,2,3,4,5", "a,2,3,4", "1,2,0,4", "1,2,3,-4"}) {
    EXPECT_EQ(placementFromSettings(QString::fromLatin1(bad), QStringLiteral("true")), std::nullopt)
        << bad;
  }
  EXPECT_EQ(placementFromSettings(std::nullopt, QStringLiteral("true")), std::nullopt);
}

}  // namespace
