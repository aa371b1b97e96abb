#include "logic/decode/qr_reader.h"

#include "logic/decode/zxing_compat.h"

namespace pelmaro {
namespace {

using Options = zxing_compat::ReaderOptions;

Options optionsFor(const ReaderAttempt& how) {
  Options options;
  options.setFormats(ZXing::BarcodeFormat::QRCode);
  options.setBinarizer(how.binarization == Binarization::localAverage
                           ? ZXing::Binarizer::LocalAverage
                           : ZXing::Binarizer::GlobalHistogram);
  options.setTryHarder(how.tryHarder);
  options.setTryRotate(how.tryRotate);
  options.setTryDownscale(how.tryDownscale);
  options.setIsPure(false);
  if (how.utf8CharacterSet) options.setCharacterSet("UTF-8");
  return options;
}

}  // namespace

bool hintChangesOnlyText() { return ZXING_VERSION_MAJOR == 1; }

std::optional<ReaderResult> readQr(const LuminanceView& image, const ReaderAttempt& how) {
  try {
    const ZXing::ImageView view(image.data, image.width, image.height, ZXing::ImageFormat::Lum,
                                image.stride);
    const auto result = ZXing::ReadBarcode(view, optionsFor(how));
    if (!result.isValid()) return std::nullopt;
    const auto& bytes = result.bytes();
    return ReaderResult{QString::fromStdString(result.text()),
                        QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                   static_cast<qsizetype>(bytes.size())),
                        result.hasECI()};
  } catch (...) {
    return std::nullopt;
  }
}

}  // namespace pelmaro
