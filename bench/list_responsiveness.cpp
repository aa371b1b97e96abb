// Adds N small images to the scanner's list and decodes them, the way the
// home screen does, and reports how long each step took and how long the
// interface thread's event loop was held up meanwhile.
//
//   list_responsiveness <image> [count]    (default count: 10000)
//
// The image is copied to `count` files in a temporary folder first (not
// timed). "Longest stall" is the largest gap between two ticks of a 5 ms
// timer on the interface thread: what a user would feel as a frozen window.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/app_providers.h"
#include "app/app_spec.h"
#include "app/locale_controller.h"
#include "di/qrs_controller.h"
#include "l10n/app_strings_provider.h"
#include "services/settings/memory_settings_service.h"
#include "state/provider_container.h"
#include "ui/home_view/file_list_model.h"

namespace {

// Measures the longest time between two ticks of a fast timer.
class StallMeter {
 public:
  StallMeter() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout,
                     [this] { longest_ = std::max(longest_, clock_.restart()); });
  }
  void start() {
    longest_ = 0;
    clock_.start();
    timer_.start();
  }
  qint64 stop() {
    timer_.stop();
    return longest_;
  }

 private:
  QTimer timer_;
  QElapsedTimer clock_;
  qint64 longest_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: list_responsiveness <image> [count]\n");
    return 2;
  }
  const int count = argc > 2 ? std::atoi(argv[2]) : 10000;
  QTemporaryDir dir;
  QStringList paths;
  for (int i = 0; i < count; ++i) {
    const QString path =
        dir.filePath(QStringLiteral("image-%1.png").arg(i, 5, 10, QLatin1Char('0')));
    if (!QFile::copy(QString::fromLocal8Bit(argv[1]), path)) return 1;
    paths.append(path);
  }

  ambrel::ProviderContainer container;
  container.overrideWith<ambrel::SettingsService>(
      ambrel::settingsServiceProvider, std::make_shared<ambrel::MemorySettingsService>());
  container.overrideWith(ambrel::appSpecProvider,
                         std::make_shared<ambrel::AppSpec>(ambrel::pelmaroAppSpec()));
  const auto none = [] { return std::optional<QString>(); };
  container.overrideWith(
      ambrel::localeSourcesProvider,
      std::make_shared<ambrel::LocaleSources>(ambrel::LocaleSources{
          [] { return std::optional<QString>(QStringLiteral("en")); }, none, none}));
  auto& qrs = container.read(pelmaro::qrsProvider);
  pelmaro::FileListModel model(qrs, container.read(pelmaro::appStringsProvider));

  QElapsedTimer clock;
  clock.start();
  qrs.addFiles(paths);
  const qint64 addMs = clock.elapsed();

  StallMeter meter;
  meter.start();
  clock.restart();
  QFuture<void> scan = qrs.scanAll();
  while (!scan.isFinished()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  const qint64 scanMs = clock.elapsed();
  const qint64 stall = meter.stop();

  int read = 0;
  for (const auto& o : qrs.state().outcomes().values()) read += o.isSuccess() ? 1 : 0;
  std::printf("files           %d\n", count);
  std::printf("add to list     %lld ms\n", static_cast<long long>(addMs));
  std::printf("decode all      %lld ms (%.0f images/s), %d read\n", static_cast<long long>(scanMs),
              scanMs > 0 ? count * 1000.0 / scanMs : 0.0, read);
  std::printf("longest stall   %lld ms on the interface thread while decoding\n",
              static_cast<long long>(stall));
  return 0;
}
