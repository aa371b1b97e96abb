#pragma once

#include <optional>

#include "logic/decode/luminance.h"
#include "logic/decode/read_budget.h"
#include "logic/models/qr_decode_result.h"

namespace pelmaro {

// Reads QR codes (version 2 and up) whose modules the single perspective map
// the reader lays through their finder patterns misses: in a photo of a code
// of 57 modules or more, the lens and the sheet's bend move the middle by a
// module or more; in a smaller one, glare, smudges or a finder pattern that
// touches a dark edge throw the reader's own sampling off. The grid is fitted
// through every alignment pattern instead, each module's grey level sampled
// where the grid places it and compared with the modules around it, and a
// clean copy of the modules, drawn anew, handed to the reader, which corrects
// what the sampling got wrong. Every such code found is read, each in the
// luminance's pixels. A finder pattern the scan misses (glare over it, a
// shape in its centre) is looked for where two found ones place it, and a
// close-up's wide patterns at half size. Nothing when no two finder
// patterns of such a code are found, which a quick scan of the image tells.
std::optional<QrDecodeResult> readAlignedGrid(const Luminance& luminance, const ReadBudget& budget);

}  // namespace pelmaro
