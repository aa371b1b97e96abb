#include "logic/documents/pdf_drawer.h"

#include <QCoreApplication>
#include <QImage>
#include <QSizeF>
#include <cstdio>

#include "logic/documents/pdf_engine.h"
#include "platform/native_path.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace pelmaro {
namespace {

// The most an unprivileged process may give a pipe on Linux by default.
constexpr int kPipeBytes = 1 << 20;

#ifndef _WIN32
// The limit moves with each step: a long document may take far more than one
// step's time altogether, and no single page may.
void allowCpuForOneStep() {
  rusage used{};
  getrusage(RUSAGE_SELF, &used);
  rlimit cpu{};
  getrlimit(RLIMIT_CPU, &cpu);
  cpu.rlim_cur =
      rlim_t(used.ru_utime.tv_sec + used.ru_stime.tv_sec + 1 + drawer::kCpuSecondsPerStep);
  if (cpu.rlim_max != RLIM_INFINITY && cpu.rlim_cur > cpu.rlim_max) cpu.rlim_cur = cpu.rlim_max;
  setrlimit(RLIMIT_CPU, &cpu);
}
#else
// Windows has no CPU limit per process short of a job object; the parent's
// clock ends a page there.
void allowCpuForOneStep() {}
#endif

bool readExactly(std::FILE* in, void* data, std::size_t size) {
  return size == 0 || std::fread(data, 1, size, in) == size;
}

template <class T>
bool readValue(std::FILE* in, T& value) {
  return readExactly(in, &value, sizeof value);
}

template <class T>
void writeValue(std::FILE* out, T value) {
  std::fwrite(&value, sizeof value, 1, out);
}

// Drawn pages are transparent where the page draws nothing: put them on
// paper, in place, so that the reader sees dark marks on white.
QImage onWhite(QImage page) {
  if (page.format() != QImage::Format_ARGB32) page.convertTo(QImage::Format_ARGB32);
  for (int y = 0; y < page.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(page.scanLine(y));
    for (int x = 0; x < page.width(); ++x) {
      const QRgb p = row[x];
      const int a = qAlpha(p);
      if (a == 255) continue;
      const auto over = [a](int c) { return (c * a + 255 * (255 - a) + 127) / 255; };
      row[x] = qRgb(over(qRed(p)), over(qGreen(p)), over(qBlue(p)));
    }
  }
  page.reinterpretAsFormat(QImage::Format_RGB32);
  return page;
}

}  // namespace

int runPdfDrawer() {
  std::FILE* in = stdin;
#ifdef _WIN32
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  std::FILE* out = _fdopen(_dup(_fileno(stdout)), "wb");
  _dup2(_fileno(stderr), _fileno(stdout));
#else
  // The answers go to a private copy of standard output, and anything a
  // library prints goes to standard error instead of into the pixels.
  std::FILE* out = fdopen(dup(STDOUT_FILENO), "wb");
  dup2(STDERR_FILENO, STDOUT_FILENO);
#endif
  if (!out) return 1;
  // A page at 300 dpi is some 30 MB of pixels: in pieces of the default 4 KB
  // pipe buffer, passing it on would cost more than drawing it.
  std::setvbuf(out, nullptr, _IOFBF, kPipeBytes);
#ifdef F_SETPIPE_SZ
  fcntl(fileno(out), F_SETPIPE_SZ, kPipeBytes);
#endif
  int argc = 1;
  char name[] = "pelmaro-pdf-drawer";
  char* argv[] = {name, nullptr};
  const QCoreApplication app(argc, argv);

  qint32 units = 0;
  if (!readValue(in, units) || units < 0 || units > 1 << 20) return 1;
  QString path(units, Qt::Uninitialized);
  if (!readExactly(in, path.data(), std::size_t(units) * sizeof(char16_t))) return 1;

  allowCpuForOneStep();
  const std::unique_ptr<PdfEngine> document = makePdfEngine();
  const drawer::OpenState state =
      ambrel::isExistingFile(path) ? document->open(path) : drawer::OpenState::missing;
  const qint32 pages = state == drawer::OpenState::open ? document->pageCount() : 0;
  writeValue(out, qint32(state));
  writeValue(out, pages);
  for (int i = 0; i < pages; ++i) {
    const QSizeF points = document->pagePointSize(i);
    writeValue(out, points.width());
    writeValue(out, points.height());
  }
  std::fflush(out);

  qint32 ask[3];
  while (readExactly(in, ask, sizeof ask)) {
    allowCpuForOneStep();
    const QSize size(ask[1], ask[2]);
    QImage page;
    if (ask[0] >= 0 && ask[0] < pages && !size.isEmpty()) {
      page = document->render(ask[0], size);
      if (page.size() == size) {
        page = onWhite(std::move(page));
      } else {
        page = {};
      }
    }
    writeValue(out, qint32(page.width()));
    writeValue(out, qint32(page.height()));
    // An RGB32 image has no padding at the ends of its lines.
    std::fwrite(page.constBits(), 1, std::size_t(page.sizeInBytes()), out);
    if (std::fflush(out) != 0) return 1;
  }
  return 0;
}

}  // namespace pelmaro
