#pragma once

#include <optional>
#include <string_view>

#include "logic/decode/luminance.h"
#include "logic/decode/read_budget.h"
#include "logic/models/code_format.h"
#include "logic/models/qr_decode_result.h"

namespace pelmaro {

// The extra searches run when the two plain attempts read nothing, cheapest
// first. Each one either reads a code or hands over to the next.
enum class RescueStep {
  globalHistogram,  // one threshold for the whole image instead of a local one
  tryHarder,        // every row, rotations and a downscaled pyramid
  inverted,         // a light code on a dark ground
  upscaled,         // images up to 1600 pixels wide enlarged smoothly
  downscaled,       // shrunk smoothly to about two thirds
  equalised,        // contrast spread region by region, for glare and shade
  alignedGrid,      // a large code sampled through every alignment pattern
  stretched,        // a faint code whose grey levels are spread over the full range
  smoothed,         // grain averaged out over 3 x 3 pixels
  flattened,        // halved and divided by its far blur, for uneven light
  turned,           // halved and turned by 30 degrees
  pure,             // the image taken as one code, whatever its finder patterns
};

std::string_view rescueStepName(RescueStep step);

struct RescueRead {
  QrDecodeResult result = QrDecodeResult::noQr();
  std::optional<RescueStep> step;  // the step that found the code, if any
};

// Runs the rescue steps over the luminance until one finds a code, or one
// is cut short by the image's bound, or the budget is spent before the next
// (both read as too long to read). The buffer is changed in place (inverted
// and back, stretched, smoothed) so no second full-size copy is ever made;
// afterwards its content is unspecified.
RescueRead rescueQr(Luminance& luminance, const ReadBudget& budget = ReadBudget::unlimited(),
                    CodeFormats formats = CodeFormats::qrOnly());

// The bytes the rescue steps hold at their peak for a luminance of this size,
// the luminance itself included.
qint64 rescueCost(int width, int height);

}  // namespace pelmaro
