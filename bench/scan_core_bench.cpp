// Decoding an image file alone against scanning it whole (read, decode,
// luminance, reader attempts), so that the scan's own share of the time shows.
// The image is named by the environment variable PELMARO_BENCH_IMAGE.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <cstdlib>

#include "logic/decode/decode_qr.h"
#include "logic/operations/scan_ops.h"

namespace {

QString benchImage() { return QString::fromLocal8Bit(std::getenv("PELMARO_BENCH_IMAGE")); }

void decodeOnly(benchmark::State& state) {
  const QString path = benchImage();
  for (auto _ : state) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
      state.SkipWithError("cannot open PELMARO_BENCH_IMAGE");
      return;
    }
    QByteArray bytes = file.readAll();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    QImage image;
    reader.read(&image);
    benchmark::DoNotOptimize(image.constBits());
  }
}

void scanWhole(benchmark::State& state) {
  const QString path = benchImage();
  for (auto _ : state) {
    const pelmaro::ScanOutcome outcome = pelmaro::ScanOps::scanOne(path);
    if (!outcome.isSuccess()) state.SkipWithError("the image did not read");
    benchmark::DoNotOptimize(outcome);
  }
}

BENCHMARK(decodeOnly)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(scanWhole)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QImageReader::setAllocationLimit(static_cast<int>(pelmaro::kMaxImageBytes / (1024 * 1024)));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
