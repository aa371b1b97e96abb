#include "logic/documents/pdf_pages.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "logic/documents/pdf_drawer.h"
#include "platform/sanitizer_build.h"

#ifndef _WIN32
#include <sys/resource.h>
#include <csignal>
#endif
#ifdef __linux__
#include <sys/prctl.h>
#endif

namespace pelmaro {
namespace {

// The renderer works with a size of up to this many pixels each way.
constexpr int kMaxSide = 16384;

// The child's own CPU limit ends a hostile step; the clock is for a child
// that stopped without using any (and the only bound where the system has no
// CPU limit per process).
constexpr auto kWallPerStep = std::chrono::seconds(drawer::kCpuSecondsPerStep * 2 + 2);

constexpr bool kSanitized = ambrel::kAddressSanitizer;

// Reads exactly `size` bytes from the child, waiting for them until the
// deadline. False when the child ended or the time ran out first.
bool readExactly(QProcess& child, char* data, qint64 size, const QDeadlineTimer& deadline) {
  while (size > 0) {
    if (child.bytesAvailable() == 0 &&
        !child.waitForReadyRead(int(std::max<qint64>(deadline.remainingTime(), 1)))) {
      return false;
    }
    const qint64 got = child.read(data, size);
    if (got < 0) return false;
    data += got;
    size -= got;
    if (deadline.hasExpired() && size > 0) return false;
  }
  return true;
}

template <class T>
bool readValue(QProcess& child, T& value, const QDeadlineTimer& deadline) {
  return readExactly(child, reinterpret_cast<char*>(&value), sizeof value, deadline);
}

template <class T>
void writeValue(QProcess& child, T value) {
  child.write(reinterpret_cast<const char*>(&value), sizeof value);
}

PdfPages::State stateOf(qint32 state) {
  switch (drawer::OpenState(state)) {
    case drawer::OpenState::open:
      return PdfPages::State::Open;
    case drawer::OpenState::missing:
      return PdfPages::State::Missing;
    case drawer::OpenState::locked:
      return PdfPages::State::Locked;
    case drawer::OpenState::unavailable:
      return PdfPages::State::Unavailable;
    default:
      return PdfPages::State::Broken;
  }
}

}  // namespace

bool looksLikePdf(const QByteArray& head) {
  // A file that starts as an image is that image, as every viewer shows it,
  // whatever it holds further on: a PDF hidden in a PNG's text chunk and
  // after its end is still the PNG.
  static const QByteArray kImageStarts[] = {QByteArrayLiteral("\x89PNG\r\n\x1a\n"),
                                            QByteArrayLiteral("\xff\xd8\xff"),
                                            QByteArrayLiteral("GIF87a"),
                                            QByteArrayLiteral("GIF89a"),
                                            QByteArrayLiteral("BM"),
                                            QByteArrayLiteral("II*\0"),
                                            QByteArrayLiteral("MM\0*"),
                                            QByteArrayLiteral("RIFF")};
  for (const QByteArray& start : kImageStarts) {
    if (head.startsWith(start)) return false;
  }
  return head.left(1024).contains("%PDF-");
}

QSize pageRenderSize(QSizeF points) {
  if (!(points.width() > 0) || !(points.height() > 0)) return {};
  double scale = kPdfPageDpi / 72.0;
  const double pixels = points.width() * points.height() * scale * scale;
  if (pixels > double(kPdfPageMaxPixels)) scale *= std::sqrt(double(kPdfPageMaxPixels) / pixels);
  const double longest = std::max(points.width(), points.height()) * scale;
  if (longest > kMaxSide) scale *= kMaxSide / longest;
  const auto side = [scale](double p) {
    return std::clamp(static_cast<int>(std::floor(p * scale)), 1, kMaxSide);
  };
  return {side(points.width()), side(points.height())};
}

PdfPages::PdfPages(const QString& path) : path_(path) {
  state_ = start();
  if (state_ != State::Open) stop();
}

PdfPages::~PdfPages() { stop(); }

PdfPages::State PdfPages::start() {
  drawer_ = std::make_unique<QProcess>();
  drawer_->setProgram(QCoreApplication::applicationFilePath());
  drawer_->setArguments({QString::fromLatin1(kPdfDrawerOption)});
  drawer_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
#ifndef _WIN32
  // Between fork and exec: only calls that are safe there.
  drawer_->setChildProcessModifier([] {
#ifdef __linux__
    // A program that ends without waiting for its pages takes them along.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
#endif
    // AddressSanitizer's shadow memory alone is far more than the limit.
    if constexpr (!kSanitized) {
      const rlimit data{rlim_t(drawer::kDataBytes), rlim_t(drawer::kDataBytes)};
      setrlimit(RLIMIT_DATA, &data);
    }
  });
#endif
  drawer_->start(QIODevice::ReadWrite);
  if (!drawer_->waitForStarted(int(std::chrono::milliseconds(kWallPerStep).count()))) {
    qWarning("The PDF page drawer did not start: %s", qPrintable(drawer_->errorString()));
    return State::Broken;
  }
#ifdef _WIN32
  // Windows has no limit a child sets between fork and exec: a job holds the
  // drawer's memory and ends it with the program. It is bound before it is
  // told which document to open, so nothing of the document runs outside it.
  auto job = ambrel::os::ChildJob::hold(static_cast<unsigned long>(drawer_->processId()),
                                        static_cast<std::uint64_t>(drawer::kDataBytes));
  if (auto* held = std::get_if<ambrel::os::ChildJob>(&job)) {
    job_ = std::move(*held);
  } else {
    // Still drawn, with the clock as the only bound, as before jobs.
    qWarning("The PDF page drawer has no memory bound: %s",
             std::get<ambrel::os::OsError>(job).message.c_str());
  }
#endif
  writeValue(*drawer_, qint32(path_.size()));
  drawer_->write(reinterpret_cast<const char*>(path_.utf16()), path_.size() * 2);
  drawer_->waitForBytesWritten(int(std::chrono::milliseconds(kWallPerStep).count()));

  // A page tree that lists itself keeps the renderer counting: a document
  // that does not open within its time is damaged.
  const QDeadlineTimer deadline(kWallPerStep);
  qint32 state = 0;
  qint32 pages = 0;
  if (!readValue(*drawer_, state, deadline) || !readValue(*drawer_, pages, deadline) || pages < 0) {
    return State::Broken;
  }
  QList<QSizeF> sizes;
  for (qint32 i = 0; i < pages; ++i) {
    double size[2];
    if (!readExactly(*drawer_, reinterpret_cast<char*>(size), sizeof size, deadline)) {
      return State::Broken;
    }
    sizes.append({size[0], size[1]});
  }
  if (pointSizes_.isEmpty()) pointSizes_ = std::move(sizes);
  return stateOf(state);
}

void PdfPages::stop() {
  if (!drawer_) return;
  if (drawer_->state() != QProcess::NotRunning) {
    // A child between pages ends at the end of its input.
    drawer_->closeWriteChannel();
    if (!drawer_->waitForFinished(100)) {
      drawer_->kill();
      drawer_->waitForFinished();
    }
  }
  drawer_.reset();
#ifdef _WIN32
  job_.reset();
#endif
}

QSize PdfPages::renderSize(int index) const {
  if (index < 0 || index >= pageCount()) return {};
  return pageRenderSize(pointSizes_[index]);
}

DrawnPage PdfPages::draw(int index, QSize size) {
  if (state_ != State::Open || index < 0 || index >= pageCount() || size.isEmpty()) {
    return {{}, DrawFailure::notDrawn};
  }
  // The page before ended the child: a fresh one for this page.
  if (!drawer_ && start() != State::Open) {
    stop();
    return {{}, DrawFailure::damaged};
  }
  writeValue(*drawer_, qint32(index));
  writeValue(*drawer_, qint32(size.width()));
  writeValue(*drawer_, qint32(size.height()));
  drawer_->waitForBytesWritten(int(std::chrono::milliseconds(kWallPerStep).count()));

  const QDeadlineTimer deadline(kWallPerStep);
  qint32 width = 0;
  qint32 height = 0;
  bool read = readValue(*drawer_, width, deadline) && readValue(*drawer_, height, deadline);
  QImage page;
  if (read && width > 0 && height > 0) {
    if (QSize(width, height) != size) {
      read = false;
    } else {
      page = QImage(size, QImage::Format_RGB32);
      if (page.isNull()) throw std::bad_alloc();
      for (int y = 0; read && y < height; ++y) {
        read = readExactly(*drawer_, reinterpret_cast<char*>(page.scanLine(y)), qint64(width) * 4,
                           deadline);
      }
    }
  }
  if (read) return {page, page.isNull() ? DrawFailure::notDrawn : DrawFailure::none};

  // The child ran out of its time or memory, or crashed: this page failed,
  // and the child goes with it.
  stop();
  return {{}, DrawFailure::damaged};
}

DrawnPage PdfPages::render(int index) { return draw(index, renderSize(index)); }

DrawnPage PdfPages::renderFitted(int index, QSize bounds) {
  const QSize full = renderSize(index);
  if (full.isEmpty()) return {{}, DrawFailure::notDrawn};
  const QSize size =
      bounds.isEmpty() ? full : full.scaled(bounds, Qt::KeepAspectRatio).expandedTo({1, 1});
  return draw(index, size.boundedTo(full));
}

}  // namespace pelmaro
