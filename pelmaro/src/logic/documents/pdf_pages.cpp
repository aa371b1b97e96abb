#include "logic/documents/pdf_pages.h"

#include <QPdfDocument>
#include <QtGlobal>
#include <algorithm>
#include <cmath>

namespace pelmaro {
namespace {

// The renderer works with a size of up to this many pixels each way.
constexpr int kMaxSide = 16384;

// Drawn pages are transparent where the page draws nothing: put them on
// paper, in place, so that the reader sees dark marks on white.
void flattenOnWhite(QImage& page) {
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
}

}  // namespace

bool looksLikePdf(const QByteArray& head) { return head.left(1024).contains("%PDF-"); }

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

PdfPages::PdfPages(const QString& path) : document_(std::make_unique<QPdfDocument>()) {
  switch (document_->load(path)) {
    case QPdfDocument::Error::None:
      state_ = State::Open;
      break;
    case QPdfDocument::Error::FileNotFound:
      state_ = State::Missing;
      break;
    case QPdfDocument::Error::IncorrectPassword:
    case QPdfDocument::Error::UnsupportedSecurityScheme:
      state_ = State::Locked;
      break;
    default:
      state_ = State::Broken;
  }
}

PdfPages::~PdfPages() = default;

int PdfPages::pageCount() const { return state_ == State::Open ? document_->pageCount() : 0; }

QSize PdfPages::renderSize(int index) const {
  if (index < 0 || index >= pageCount()) return {};
  return pageRenderSize(document_->pagePointSize(index));
}

QImage PdfPages::render(int index) const {
  const QSize size = renderSize(index);
  if (size.isEmpty()) return {};
  QImage page = document_->render(index, size);
  if (page.size() != size) return {};
  flattenOnWhite(page);
  return page;
}

QImage PdfPages::renderFitted(int index, QSize bounds) const {
  const QSize full = renderSize(index);
  if (full.isEmpty()) return {};
  const QSize size =
      bounds.isEmpty() ? full : full.scaled(bounds, Qt::KeepAspectRatio).expandedTo({1, 1});
  QImage page = document_->render(index, size.boundedTo(full));
  if (page.isNull()) return {};
  flattenOnWhite(page);
  return page;
}

}  // namespace pelmaro
