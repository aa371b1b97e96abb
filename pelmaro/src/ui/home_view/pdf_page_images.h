#pragma once

#include <QQuickImageProvider>
#include <QString>
#include <QUrl>

namespace pelmaro {

// Draws a PDF page for the details pane, at the size the view asks for and
// off the interface thread, as an image file's pixels are loaded.
class PdfPageImages : public QQuickImageProvider {
 public:
  static inline const QString kId = QStringLiteral("pelmaro-pdf-page");

  PdfPageImages();

  // The address of page `page` (from 1) of the document at `path`.
  static QUrl urlOf(const QString& path, int page);

  QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

}  // namespace pelmaro
