// Rewrites the settings in the folder given as the only argument without end,
// printing the number of every tenth completed write, until it is killed.
#include "services/settings/json_settings_service.h"

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  ambrel::JsonSettingsService store(QString::fromLocal8Bit(argv[1]));
  // Large enough that a write takes a while, so a kill often lands inside one.
  const QString filler(256 * 1024, QLatin1Char('x'));
  for (long long i = 0;; ++i) {
    const QString count = QString::number(i);
    store.setString("counter", count);
    QFuture<void> write = store.setString("payload", filler + count);
    if (i % 10 == 0) {
      try {
        write.waitForFinished();
        std::printf("%lld\n", i);
      } catch (const std::exception& error) {
        std::printf("failed: %s\n", error.what());
      }
      std::fflush(stdout);
    }
  }
}
