#include "ui/home_view/pdf_page_images.h"

#include <QFile>
#include <cstring>

#include "logic/documents/pdf_pages.h"
#include "platform/native_path.h"

namespace pelmaro {

PdfPageImages::PdfPageImages()
    : QQuickImageProvider(QQuickImageProvider::Image,
                          QQuickImageProvider::ForceAsynchronousImageLoading) {}

namespace {
constexpr auto kPathEncoding = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

// The path's UTF-16 units as they are: a name that is not valid Unicode
// (bytes kept from a file system that is not UTF-8) comes back unchanged.
QByteArray utf16Of(const QString& path) {
  return QByteArray(reinterpret_cast<const char*>(path.utf16()), path.size() * 2);
}

QString fromUtf16(const QByteArray& bytes) {
  if (bytes.size() % 2 != 0) return {};
  QString path(bytes.size() / 2, Qt::Uninitialized);
  std::memcpy(path.data(), bytes.constData(), static_cast<std::size_t>(bytes.size()));
  return path;
}
}  // namespace

QUrl PdfPageImages::urlOf(const QString& path, int page) {
  // The path travels as base64url: no character of a file name can end the
  // page number or the address early, and the engine, which decodes percent
  // escapes before it hands the id over, leaves it as it is.
  return QUrl(QStringLiteral("image://%1/%2/%3")
                  .arg(kId)
                  .arg(page)
                  .arg(QString::fromLatin1(utf16Of(path).toBase64(kPathEncoding))));
}

QImage PdfPageImages::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
  const qsizetype slash = id.indexOf(QLatin1Char('/'));
  bool number = false;
  const int page = slash > 0 ? id.left(slash).toInt(&number) : 0;
  const auto decoded = QByteArray::fromBase64Encoding(
      id.mid(slash + 1).toLatin1(), kPathEncoding | QByteArray::AbortOnBase64DecodingErrors);
  const QString path = decoded ? fromUtf16(*decoded) : QString();
  QImage image;
  // Only a regular file that starts like a PDF: a pipe in the list must not
  // block the loader.
  QFile file;
  if (number && page >= 1 && !path.isEmpty() && ambrel::isExistingFile(path) &&
      !ambrel::openForReading(file, path) && looksLikePdf(file.peek(1024))) {
    file.close();
    PdfPages pdf(path);
    image = pdf.renderFitted(page - 1, requestedSize).image;
  }
  if (size) *size = image.size();
  return image;
}

}  // namespace pelmaro
