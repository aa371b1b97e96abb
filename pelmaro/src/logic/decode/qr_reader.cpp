#include "logic/decode/qr_reader.h"

#include "logic/decode/zxing_compat.h"

namespace pelmaro {
namespace {

using Options = zxing_compat::ReaderOptions;

struct FormatPair {
  CodeFormat ours;
  ZXing::BarcodeFormats theirs;
};

const FormatPair kFormats[] = {
    {CodeFormat::qr, ZXing::BarcodeFormat::QRCode},
    {CodeFormat::microQr, ZXing::BarcodeFormat::MicroQRCode},
    {CodeFormat::dataMatrix, ZXing::BarcodeFormat::DataMatrix},
    {CodeFormat::aztec, ZXing::BarcodeFormat::Aztec},
    {CodeFormat::pdf417, ZXing::BarcodeFormat::PDF417},
    {CodeFormat::ean13, ZXing::BarcodeFormat::EAN13},
    {CodeFormat::ean8, ZXing::BarcodeFormat::EAN8},
    {CodeFormat::upcA, ZXing::BarcodeFormat::UPCA},
    {CodeFormat::upcE, ZXing::BarcodeFormat::UPCE},
    {CodeFormat::code128, ZXing::BarcodeFormat::Code128},
    {CodeFormat::code39, ZXing::BarcodeFormat::Code39},
    {CodeFormat::code93, ZXing::BarcodeFormat::Code93},
    {CodeFormat::codabar, ZXing::BarcodeFormat::Codabar},
    {CodeFormat::itf, ZXing::BarcodeFormat::ITF},
    {CodeFormat::dataBar, ZXing::BarcodeFormat::DataBar | ZXing::BarcodeFormat::DataBarExpanded},
};

ZXing::BarcodeFormats zxingFormats(CodeFormats formats) {
  ZXing::BarcodeFormats out;
  for (const FormatPair& pair : kFormats) {
    if (formats.contains(pair.ours)) out |= pair.theirs;
  }
  return out;
}

CodeFormat formatOf(ZXing::BarcodeFormat format) {
  for (const FormatPair& pair : kFormats) {
    if (pair.theirs.testFlag(format)) return pair.ours;
  }
  return CodeFormat::qr;
}

Options optionsFor(const ReaderAttempt& how) {
  Options options;
  options.setFormats(zxingFormats(how.formats));
  options.setBinarizer(how.binarization == Binarization::localAverage
                           ? ZXing::Binarizer::LocalAverage
                           : ZXing::Binarizer::GlobalHistogram);
  options.setTryHarder(how.tryHarder);
  options.setTryRotate(how.tryRotate);
  options.setTryDownscale(how.tryDownscale);
  options.setIsPure(how.pure);
  if (how.utf8CharacterSet) options.setCharacterSet("UTF-8");
  return options;
}

ReaderResult resultOf(const ZXing::Result& result) {
  const auto& bytes = result.bytes();
  const auto& at = result.position();
  Corners corners;
  for (std::size_t i = 0; i < corners.size(); ++i) corners[i] = QPointF(at[i].x, at[i].y);
  return ReaderResult{
      QString::fromStdString(result.text()),
      QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())),
      result.hasECI(),
      corners,
      SequencePart{result.sequenceSize(), result.sequenceIndex(),
                   QString::fromStdString(result.sequenceId())},
      formatOf(result.format()),
      result.contentType() == ZXing::ContentType::GS1};
}

ZXing::ImageView viewOf(const LuminanceView& image) {
  return {image.data, image.width, image.height, ZXing::ImageFormat::Lum, image.stride};
}

// The most the reader counts (its limit is a byte); far more than any sheet
// of codes a person would scan holds.
constexpr int kMaxSymbols = 255;

}  // namespace

bool hintChangesOnlyText() { return ZXING_VERSION_MAJOR == 1; }

std::vector<ReaderResult> readAllQr(const LuminanceView& image, const ReaderAttempt& how) {
  ReaderAttempt matrixOnly = how;
  matrixOnly.formats = how.formats.matrix();
  if (matrixOnly.formats.isEmpty()) return {};
  try {
    Options options = optionsFor(matrixOnly);
    options.setMaxNumberOfSymbols(kMaxSymbols);
    const auto results = ZXing::ReadBarcodes(viewOf(image), options);
    std::vector<ReaderResult> out;
    out.reserve(results.size());
    for (const auto& result : results) {
      if (result.isValid()) out.push_back(resultOf(result));
    }
    return out;
  } catch (...) {
    return {};
  }
}

std::optional<ReaderResult> readFirstLinear(const LuminanceView& image, const ReaderAttempt& how,
                                            CodeFormats formats) {
  if (formats.linear().isEmpty()) return std::nullopt;
  try {
    ReaderAttempt one = how;
    one.formats = formats.linear();
    Options options = optionsFor(one);
    options.setMaxNumberOfSymbols(1);
    const auto results = ZXing::ReadBarcodes(viewOf(image), options);
    if (results.empty() || !results.front().isValid()) return std::nullopt;
    return resultOf(results.front());
  } catch (...) {
    return std::nullopt;
  }
}

}  // namespace pelmaro
