#pragma once

#include <QString>

#include "logic/details/payload_details.h"
#include "logic/models/code_format.h"
#include "logic/models/scan_outcome.h"

namespace pelmaro {

// What a read code holds, by its format: product numbers, GS1 element
// strings and boarding passes get their own fields, everything else is
// read as payloadDetailsOf reads a QR code's text.
//
// `gs1` is the reader's word that the symbol carries GS1 data (GS1 DataMatrix,
// GS1-128, GS1 QR, DataBar). Without it a text is still read as GS1 when it
// starts with one of the GS1 symbology identifiers ("]C1", "]d2", "]Q3",
// "]e0") or is written in the bracketed human-readable form
// "(01)09501101530003(17)250630". Anything malformed stays plain: a wrong
// check digit or a bad date gives what payloadDetailsOf gives for the text.
PayloadDetails codeDetailsOf(const QString& text, CodeFormat format, bool gs1);

// The same with the year taken as today's, so the two-digit years of GS1
// dates and the day numbers of boarding passes read the same on every run.
PayloadDetails codeDetailsOf(const QString& text, CodeFormat format, bool gs1, int thisYear);

// What a read file's text holds: that of its first code, whose text it is,
// by that code's format. `outcome` must be a success.
PayloadDetails codeDetailsOf(const ScanOutcome& outcome);

}  // namespace pelmaro
