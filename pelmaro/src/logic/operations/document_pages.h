#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "logic/decode/memory_budget.h"
#include "logic/documents/pdf_pages.h"
#include "logic/models/qr_decode_result.h"
#include "logic/models/scan_outcome.h"

namespace pelmaro {

// What reading one page of a document gave: a decode result, or why the page
// could not be read.
struct PageRead {
  std::optional<QrDecodeResult> result;
  std::optional<ScanFailure> failure;  // with `result` empty
  QString detail;                      // the failure in words, where it has no code
  QSize size;                          // as drawn; empty when it could not be sized
};

// Draws page `index` and reads every code on it. A page the drawer gives up
// on is a damaged document's. The page's share of the
// budget is taken before it is drawn and held until it is read. Never throws.
PageRead readPage(PdfPages& pdf, int index, MemoryBudget* budget,
                  CodeFormats formats = CodeFormats::qrOnly());

// The outcome of a document from its pages' reads, in page order: every code
// of every page, each with its page; the text is the first page's that has
// one. Without a code: the first page's failure when a page failed (one that
// took too long included), else noCode.
// Either way the outcome carries every page's drawn size.
ScanOutcome documentOutcome(const QString& path, const std::vector<PageRead>& pages);

// The outcome of a document that did not open.
ScanOutcome documentFailure(const QString& path, PdfPages::State state);

}  // namespace pelmaro
