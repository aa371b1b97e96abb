#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <memory>

class QPdfDocument;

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
// where readers accept it.
bool looksLikePdf(const QByteArray& head);

// The pixels a page of `points` (1/72 inch) is drawn at: kPdfPageDpi, scaled
// down to kPdfPageMaxPixels, and at least one pixel each way.
QSize pageRenderSize(QSizeF points);

// A PDF opened for drawing its pages. Each thread opens its own: the document
// is a QObject of the thread that made it.
class PdfPages {
 public:
  enum class State { Open, Missing, Locked, Broken };

  explicit PdfPages(const QString& path);
  ~PdfPages();
  PdfPages(const PdfPages&) = delete;
  PdfPages& operator=(const PdfPages&) = delete;

  State state() const { return state_; }
  int pageCount() const;
  // What page `index` (from 0) is drawn at; empty when there is no such page.
  QSize renderSize(int index) const;
  // The page drawn at renderSize on white, as opaque 32-bit pixels; null when
  // it could not be drawn.
  QImage render(int index) const;
  // The same page drawn to fit `bounds`, keeping its shape, for showing it.
  QImage renderFitted(int index, QSize bounds) const;

 private:
  std::unique_ptr<QPdfDocument> document_;
  State state_ = State::Broken;
};

}  // namespace pelmaro
