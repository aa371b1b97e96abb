// How long the details of a read image take to appear: from the request to
// the image drawn at the pane's size (decoded off the interface thread) and
// the longest stall of the interface thread meanwhile.
//
//   details_pane_open <image> [runs]    (default runs: 10)
//
// Starts the program headless (offscreen), lists and scans the image (not
// timed), then opens and closes its details `runs` times and prints the
// median and the slowest time to a drawn image, and the longest gap between
// two ticks of a 5 ms timer on the interface thread.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine_window.h"
#include "main/pelmaro_main.h"
#include "ui/home_view/home_screen.h"

namespace {

void spin(int ms) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

QQuickItem* findItem(QQuickItem* root, const char* name) {
  if (root->objectName() == QLatin1String(name)) return root;
  for (QQuickItem* child : root->childItems()) {
    if (QQuickItem* found = findItem(child, name)) return found;
  }
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: details_pane_open <image> [runs]\n");
    return 2;
  }
  const QString image = QString::fromLocal8Bit(argv[1]);
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;

  QTemporaryDir data;
  qputenv("AMBREL_DATA_DIR", data.path().toUtf8());
  qputenv("AMBREL_LOCALE", "en");
  QQmlEngine engine;
  QQuickWindow window;
  window.resize(1100, 760);
  pelmaro_host::registerNativePlugins(engine, window);
  pelmaro::registerPlugins(engine);
  if (!pelmaro::main(engine, window).started) return 1;
  window.show();
  auto* home =
      engine.singletonInstance<pelmaro::HomeScreen*>(qmlTypeId("Pelmaro", 1, 0, "HomeScreen"));
  home->intake()->addDropped({QUrl::fromLocalFile(image)});
  home->scan();
  while (home->busy() || !home->hasResults()) spin(10);

  QQuickItem* pictureArea = findItem(window.contentItem(), "detailImage");
  std::vector<qint64> times;
  qint64 longestStall = 0;
  for (int run = 0; run < runs; ++run) {
    home->details()->close();
    spin(50);
    QElapsedTimer ticks;
    QTimer meter;
    meter.setInterval(5);
    QObject::connect(&meter, &QTimer::timeout,
                     [&] { longestStall = std::max(longestStall, ticks.restart()); });
    QElapsedTimer clock;
    clock.start();
    ticks.start();
    meter.start();
    home->details()->show(home->files()->pathAt(0));
    QQuickItem* picture = nullptr;
    // Drawn: the image item reports Ready (status 1) and has a painted size.
    while (clock.elapsed() < 10000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
      if (!pictureArea) pictureArea = findItem(window.contentItem(), "detailImage");
      if (pictureArea && !picture && !pictureArea->childItems().isEmpty()) {
        picture = pictureArea->childItems().first();
      }
      if (picture && picture->property("status").toInt() == 1 &&
          picture->property("paintedWidth").toReal() > 0) {
        break;
      }
    }
    times.push_back(clock.elapsed());
    meter.stop();
  }
  std::sort(times.begin(), times.end());
  std::printf(
      "details of %s: median %lld ms, slowest %lld ms to a drawn image over %d runs; "
      "longest interface stall %lld ms\n",
      qPrintable(image), static_cast<long long>(times[times.size() / 2]),
      static_cast<long long>(times.back()), runs, static_cast<long long>(longestStall));
  return 0;
}
