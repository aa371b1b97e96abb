#include <gtest/gtest.h>

#include "linux_only.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "home_program.h"
#include "platform/start_at_login.h"
#include "services/settings/memory_settings_service.h"
#include "ui/home_view/capture_settings.h"

// The settings of capturing from anywhere: what is kept, what a refused
// shortcut leaves, and the autostart entry.

namespace {

using pelmaro::CaptureSettings;

TEST(CaptureSettings, AnOlderSettingsFileGivesTheDefaultsAndChangesAreKept) {
  ambrel::MemorySettingsService store;
  home_test::ScriptedRequests requests;
  QTemporaryDir autostart;
  {
    CaptureSettings settings(store, &requests, autostart.path());
    EXPECT_TRUE(settings.copyAutomatically());
    EXPECT_FALSE(settings.keepInTray());
    EXPECT_FALSE(settings.startWithSystem());
    settings.setCopyAutomatically(false);
    settings.setKeepInTray(true);
    EXPECT_TRUE(settings.setShortcut(QStringLiteral("Ctrl+Shift+F9")));
  }
  EXPECT_EQ(store.getString("capture.copy"), "false");
  EXPECT_EQ(store.getString("capture.keepInTray"), "true");
  EXPECT_EQ(store.getString("capture.shortcut"), "Ctrl+Shift+F9");

  // The next start holds the default keys until the stored ones are taken.
  requests.shortcut = QStringLiteral("Ctrl+Alt+Q");
  CaptureSettings again(store, &requests, autostart.path());
  EXPECT_FALSE(again.copyAutomatically());
  EXPECT_TRUE(again.keepInTray());
  again.applyStoredShortcut();
  EXPECT_EQ(again.shortcut(), "Ctrl+Shift+F9");
}

TEST(CaptureSettings, KeysHeldElsewhereLeaveTheShortcutBeforeAndSaySo) {
  ambrel::MemorySettingsService store;
  home_test::ScriptedRequests requests;
  requests.refused = {QStringLiteral("Ctrl+Alt+P")};
  QTemporaryDir autostart;
  CaptureSettings settings(store, &requests, autostart.path());
  QSignalSpy refused(&settings, &CaptureSettings::shortcutRefused);
  EXPECT_FALSE(settings.setShortcut(QStringLiteral("Ctrl+Alt+P")));
  ASSERT_EQ(refused.size(), 1);
  EXPECT_EQ(refused.at(0).at(0).toString(), "Ctrl+Alt+P");
  EXPECT_EQ(settings.shortcut(), "Ctrl+Alt+Q");
  EXPECT_TRUE(settings.shortcutActive());
  EXPECT_EQ(store.getString("capture.shortcut"), std::nullopt);
  // None at all is a choice, and kept.
  EXPECT_TRUE(settings.setShortcut(QString()));
  EXPECT_FALSE(settings.shortcutActive());
  EXPECT_EQ(store.getString("capture.shortcut"), "");
}

TEST(CaptureSettings, AKeyPressIsAShortcutOnlyWithCtrlAltOrMeta) {
  struct Case {
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* shortcut;
  };
  const Case cases[] = {
      {Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier, "Ctrl+Alt+Q"},
      {Qt::Key_F5, Qt::MetaModifier | Qt::ShiftModifier, "Meta+Shift+F5"},
      {Qt::Key_7, Qt::AltModifier | Qt::KeypadModifier, "Alt+7"},
      {Qt::Key_Q, Qt::ShiftModifier, ""},
      {Qt::Key_Q, Qt::NoModifier, ""},
      {Qt::Key_Control, Qt::ControlModifier, ""},
      {Qt::Key_Comma, Qt::ControlModifier, ""},  // not every desktop can grab it
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CaptureSettings::shortcutOf(c.key, int(c.modifiers)), c.shortcut) << c.shortcut;
  }
}

TEST(CaptureSettings, StartingWithTheSystemWritesAndRemovesTheAutostartEntry) {
  PELMARO_LINUX_ONLY(
      "the XDG autostart entry; Windows starts the program from the Run key, which os_tests "
      "checks");
  ambrel::MemorySettingsService store;
  QTemporaryDir home;
  const QString folder = QDir(home.path()).filePath(QStringLiteral("config/autostart"));
  CaptureSettings settings(store, nullptr, folder);
  settings.setStartWithSystem(true);
  EXPECT_TRUE(settings.startWithSystem());
  EXPECT_EQ(store.getString("capture.startWithSystem"), "true");
  QFile entry(QDir(folder).filePath(QStringLiteral("com.ambrel.pelmaro.desktop")));
  ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(entry.readAll());
  entry.close();
  EXPECT_TRUE(text.startsWith("[Desktop Entry]\n"));
  EXPECT_TRUE(
      text.contains("Exec=" + ambrel::desktopExecArgument(QCoreApplication::applicationFilePath()) +
                    " --tray\n"));

  settings.setStartWithSystem(false);
  EXPECT_FALSE(entry.exists());
  EXPECT_EQ(store.getString("capture.startWithSystem"), "false");

  // A folder that cannot be made: the setting stays off.
  QFile blocker(QDir(home.path()).filePath(QStringLiteral("file")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  CaptureSettings blocked(store, nullptr, blocker.fileName() + QStringLiteral("/autostart"));
  blocked.setStartWithSystem(true);
  EXPECT_FALSE(blocked.startWithSystem());
}

TEST(CaptureSettings, ExecArgumentsAreQuotedAsDesktopEntriesNeed) {
  EXPECT_EQ(ambrel::desktopExecArgument("/usr/bin/pelmaro"), "/usr/bin/pelmaro");
  EXPECT_EQ(ambrel::desktopExecArgument("/opt/my apps/pelmaro"), "\"/opt/my apps/pelmaro\"");
  EXPECT_EQ(ambrel::desktopExecArgument("/a$b/`c`/\"d\"/100%"),
            "\"/a\\$b/\\`c\\`/\\\"d\\\"/100%%\"");
}

}  // namespace
