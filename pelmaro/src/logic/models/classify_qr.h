#pragma once

#include <QString>

#include "logic/models/found_code.h"
#include "logic/models/qr_content_kind.h"
#include "logic/models/qr_decode_result.h"

namespace pelmaro {

// Gives a decoded text its kind. Leading white space (Unicode White_Space and
// U+FEFF) is skipped and case is ignored; nothing after the prefix is parsed.
QrContentKind classifyQr(const QString& text);

// The Unicode White_Space property, plus the byte-order mark that some
// encoders put in front of the payload: what classifyQr skips.
bool isLeadingSpace(char16_t c);

// A code as the reader found it, its text classified; `page` is its page of
// a document, from 1, or 0 in an image.
FoundCode foundCodeOf(const ReadCode& code, int page = 0);

}  // namespace pelmaro
