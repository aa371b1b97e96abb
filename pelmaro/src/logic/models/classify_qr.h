#pragma once

#include <QString>

#include "logic/models/qr_content_kind.h"

namespace pelmaro {

// Gives a decoded text its kind. Leading white space (Unicode White_Space and
// U+FEFF) is skipped and case is ignored; nothing after the prefix is parsed.
QrContentKind classifyQr(const QString& text);

}  // namespace pelmaro
