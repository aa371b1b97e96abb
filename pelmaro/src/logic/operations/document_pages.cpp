#include "logic/operations/document_pages.h"

#include <exception>
#include <new>

#include "logic/decode/decode_qr.h"
#include "logic/models/classify_qr.h"

namespace pelmaro {

PageRead readPage(PdfPages& pdf, int index, MemoryBudget* budget, CodeFormats formats) {
  PageRead read;
  try {
    const QSize size = pdf.renderSize(index);
    read.size = size;
    if (size.isEmpty()) {
      read.failure = ScanFailure::other;
      read.detail = QStringLiteral("The page could not be drawn");
      return read;
    }
    MemoryBudget::Lease lease;
    // The drawn page is held beside everything decoding it takes.
    if (budget) {
      lease = budget->acquire(decodeCost(size, QImage::Format_RGB32) +
                              qint64(size.width()) * size.height() * 4);
    }
    const DrawnPage page = pdf.render(index);
    switch (page.failure) {
      case DrawFailure::none:
        read.result = decodeQrImage(page.image, formats);
        break;
      case DrawFailure::damaged:
        read.failure = ScanFailure::broken;
        break;
      case DrawFailure::notDrawn:
        read.failure = ScanFailure::other;
        read.detail = QStringLiteral("The page could not be drawn");
        break;
    }
  } catch (const std::bad_alloc&) {
    read.failure = ScanFailure::outOfMemory;
    read.detail = QStringLiteral("Not enough memory to decode the page");
  } catch (const std::exception& e) {
    read.failure = ScanFailure::other;
    read.detail = QString::fromUtf8(e.what());
  } catch (...) {
    read.failure = ScanFailure::other;
    read.detail = QStringLiteral("Unknown error");
  }
  return read;
}

ScanOutcome documentOutcome(const QString& path, const std::vector<PageRead>& pages) {
  std::optional<QString> text;
  QList<FoundCode> codes;
  QList<QSize> sizes;
  const PageRead* firstFailed = nullptr;
  PageRead tookTooLong;
  tookTooLong.failure = ScanFailure::tooLong;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const PageRead& page = pages[i];
    sizes.append(page.size);
    if (!page.result) {
      if (!firstFailed) firstFailed = &page;
      continue;
    }
    if (!page.result->found()) {
      if (page.result->tookTooLong() && !firstFailed) firstFailed = &tookTooLong;
      continue;
    }
    if (!text) text = *page.result->text();
    for (const ReadCode& code : page.result->codes()) {
      codes.append(foundCodeOf(code, int(i) + 1));
    }
  }
  if (text) {
    const QrContentKind kind = classifyQr(*text);
    return ScanOutcome::success(path, *std::move(text), kind, std::move(codes))
        .withPageSizes(std::move(sizes));
  }
  if (firstFailed && firstFailed->failure) {
    return ScanOutcome::failure(path, *firstFailed->failure, firstFailed->detail)
        .withPageSizes(std::move(sizes));
  }
  return ScanOutcome::failure(path, ScanFailure::noCode).withPageSizes(std::move(sizes));
}

ScanOutcome documentFailure(const QString& path, PdfPages::State state) {
  switch (state) {
    case PdfPages::State::Missing:
      return ScanOutcome::failure(path, ScanFailure::missing);
    case PdfPages::State::Locked:
      return ScanOutcome::failure(path, ScanFailure::locked);
    case PdfPages::State::Unavailable:
      return ScanOutcome::failure(path, ScanFailure::noPdfReader);
    default:
      return ScanOutcome::failure(path, ScanFailure::broken);
  }
}

}  // namespace pelmaro
