#include <QFile>
#include <QPdfDocument>

#include "logic/documents/pdf_engine.h"
#include "platform/native_path.h"

namespace pelmaro {
namespace {

drawer::OpenState stateOf(QPdfDocument::Error error) {
  switch (error) {
    case QPdfDocument::Error::None:
      return drawer::OpenState::open;
    case QPdfDocument::Error::FileNotFound:
      return drawer::OpenState::missing;
    case QPdfDocument::Error::IncorrectPassword:
    case QPdfDocument::Error::UnsupportedSecurityScheme:
      return drawer::OpenState::locked;
    default:
      return drawer::OpenState::broken;
  }
}

class QtPdfEngine final : public PdfEngine {
 public:
  drawer::OpenState open(const QString& path) override {
    if (ambrel::openForReading(file_, path)) return drawer::OpenState::missing;
    document_.load(&file_);
    return stateOf(document_.error());
  }
  int pageCount() const override { return document_.pageCount(); }
  QSizeF pagePointSize(int index) const override { return document_.pagePointSize(index); }
  QImage render(int index, QSize size) override { return document_.render(index, size); }

 private:
  // Declared first: the document reads from it until it goes.
  QFile file_;
  QPdfDocument document_;
};

}  // namespace

std::unique_ptr<PdfEngine> makePdfEngine() { return std::make_unique<QtPdfEngine>(); }

}  // namespace pelmaro
