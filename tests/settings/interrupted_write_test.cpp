#include "services/settings/settings_json_format.h"
#include "test_support.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ambrel {
namespace {

// A process killed at an arbitrary moment of a long run of writes leaves a
// complete settings file, old or new, never a partial one.
TEST(InterruptedSettingsWriteTest, KilledWriterLeavesACompleteFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (int round = 0; round < 5; ++round) {
    QProcess writer;
    writer.start(QStringLiteral(SETTINGS_HAMMER_PATH), {dir.path()});
    ASSERT_TRUE(writer.waitForStarted());
    // Let it get a few complete writes done, a different number each round.
    for (int lines = 0; lines < 2 + round;) {
      ASSERT_TRUE(writer.waitForReadyRead(60000)) << "round " << round;
      while (writer.canReadLine()) {
        writer.readLine();
        ++lines;
      }
    }
    writer.kill();
    ASSERT_TRUE(writer.waitForFinished(60000));

    const QByteArray bytes = testing::readAll(dir.filePath("settings.json"));
    const SettingsMap settings =
        decodeSettings(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))
            .map;
    EXPECT_TRUE(settings.contains("counter") && settings["counter"].is_string())
        << "round " << round;
    EXPECT_TRUE(settings.contains("payload") && settings["payload"].is_string())
        << "round " << round;
  }
}

}  // namespace
}  // namespace ambrel
