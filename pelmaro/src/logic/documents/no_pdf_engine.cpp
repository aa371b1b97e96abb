#include "logic/documents/pdf_engine.h"

namespace pelmaro {
namespace {

// A build without any PDF renderer: every document is named as such.
class NoPdfEngine final : public PdfEngine {
 public:
  drawer::OpenState open(const QString&) override { return drawer::OpenState::unavailable; }
  int pageCount() const override { return 0; }
  QSizeF pagePointSize(int) const override { return {}; }
  QImage render(int, QSize) override { return {}; }
};

}  // namespace

std::unique_ptr<PdfEngine> makePdfEngine() { return std::make_unique<NoPdfEngine>(); }

}  // namespace pelmaro
