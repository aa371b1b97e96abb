#include "ui/home_view/pdf_page_images.h"

#include <QFile>
#include <QFileInfo>

#include "logic/documents/pdf_pages.h"

namespace pelmaro {

PdfPageImages::PdfPageImages()
    : QQuickImageProvider(QQuickImageProvider::Image,
                          QQuickImageProvider::ForceAsynchronousImageLoading) {}

QUrl PdfPageImages::urlOf(const QString& path, int page) {
  // The path travels percent-encoded whole, so that no character of a file
  // name can end the page number or the address early.
  return QUrl(QStringLiteral("image://%1/%2/%3")
                  .arg(kId)
                  .arg(page)
                  .arg(QString::fromLatin1(QUrl::toPercentEncoding(path))));
}

QImage PdfPageImages::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
  const qsizetype slash = id.indexOf(QLatin1Char('/'));
  bool number = false;
  const int page = slash > 0 ? id.left(slash).toInt(&number) : 0;
  const QString path = QUrl::fromPercentEncoding(id.mid(slash + 1).toLatin1());
  QImage image;
  // Only a regular file that starts like a PDF: a pipe in the list must not
  // block the loader.
  QFile file(path);
  if (number && page >= 1 && QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly) &&
      looksLikePdf(file.peek(1024))) {
    file.close();
    const PdfPages pdf(path);
    image = pdf.renderFitted(page - 1, requestedSize);
  }
  if (size) *size = image.size();
  return image;
}

}  // namespace pelmaro
