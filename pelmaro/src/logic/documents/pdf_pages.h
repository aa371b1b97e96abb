#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <memory>
#include <optional>

#include "platform/os/child_job.h"

class QProcess;

namespace pelmaro {

// Pages are drawn at 300 dots per inch: printed codes a centimetre wide with
// a few dozen modules come out at two to three pixels a module, which the
// reader needs; 200 dpi already loses the denser ones.
inline constexpr int kPdfPageDpi = 300;

// A page drawn larger than this many pixels is drawn at a lower resolution:
// a poster-sized page would otherwise take gigabytes. It is the size above
// which the rescue steps would shrink the page anyway.
inline constexpr qint64 kPdfPageMaxPixels = 24LL * 1000 * 1000;

// The file starts like a PDF: "%PDF-" within its first kilobyte, which is
// where readers accept it, and no image signature (PNG, JPEG, GIF, BMP, TIFF,
// RIFF for WebP) before it.
bool looksLikePdf(const QByteArray& head);

// The pixels a page of `points` (1/72 inch) is drawn at: kPdfPageDpi, scaled
// down to kPdfPageMaxPixels, and at least one pixel each way.
QSize pageRenderSize(QSizeF points);

// Why a page came back without its pixels.
enum class DrawFailure {
  none,
  notDrawn,  // the renderer gave nothing for it
  // Drawing it ran out of the drawer's time or memory, or crashed it: a page
  // tree that lists itself, form objects that draw each other a million times.
  damaged,
};

struct DrawnPage {
  QImage image;  // opaque 32-bit pixels on white; null on failure
  DrawFailure failure = DrawFailure::none;
};

// A PDF opened for drawing its pages, by a child process of its own (see
// pdf_drawer.h) that is held to a time and a memory bound. The object belongs
// to the thread that made it. A page that ends the child fails alone: the next
// page asked for starts a new one.
class PdfPages {
 public:
  // Unavailable: this system has no PDF renderer.
  enum class State { Open, Missing, Locked, Broken, Unavailable };

  explicit PdfPages(const QString& path);
  ~PdfPages();
  PdfPages(const PdfPages&) = delete;
  PdfPages& operator=(const PdfPages&) = delete;

  State state() const { return state_; }
  int pageCount() const { return int(pointSizes_.size()); }
  // What page `index` (from 0) is drawn at; empty when there is no such page.
  QSize renderSize(int index) const;
  // The page drawn at renderSize.
  DrawnPage render(int index);
  // The same page drawn to fit `bounds`, keeping its shape, for showing it.
  DrawnPage renderFitted(int index, QSize bounds);

 private:
  State start();
  DrawnPage draw(int index, QSize size);
  void stop();

  QString path_;
  std::unique_ptr<QProcess> drawer_;
#ifdef _WIN32
  std::optional<ambrel::os::ChildJob> job_;  // the drawer's memory bound
#endif
  QList<QSizeF> pointSizes_;
  State state_ = State::Broken;
};

}  // namespace pelmaro
