#pragma once

#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <memory>

#include "logic/documents/pdf_drawer.h"

namespace pelmaro {

// The renderer the drawer process works with: Qt PDF where the build has it,
// Windows' own Windows.Data.Pdf in the mingw build, which has no Qt PDF. It
// lives only inside the drawer process, so it may block, crash or run away.
class PdfEngine {
 public:
  virtual ~PdfEngine() = default;
  // Opens the existing regular file at `path`. `unavailable` when this system
  // has no renderer at all.
  virtual drawer::OpenState open(const QString& path) = 0;
  virtual int pageCount() const = 0;
  // In points (1/72 inch).
  virtual QSizeF pagePointSize(int index) const = 0;
  // Page `index` drawn at exactly `size` (it may be transparent where the
  // page draws nothing); null when it could not be drawn.
  virtual QImage render(int index, QSize size) = 0;
};

std::unique_ptr<PdfEngine> makePdfEngine();

}  // namespace pelmaro
