#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <optional>

#include "logic/models/found_code.h"
#include "logic/models/qr_content_kind.h"
#include "logic/models/scan_failure.h"

namespace pelmaro {

// The result of scanning one file: a text with its kind, or why nothing was
// read. Holds only strings, enumerations and points so it can cross threads
// by copy. A read file also lists every code found in it, top to bottom and
// left to right; the text is the first of that list.
class ScanOutcome {
 public:
  static inline const QString kMissing = QStringLiteral("missing");
  static inline const QString kUnsupported = QStringLiteral("unsupported");
  static inline const QString kNoQr = QStringLiteral("noqr");
  // A PDF that asks for a password to be opened.
  static inline const QString kLocked = QStringLiteral("locked");
  // A file that starts like a PDF but cannot be opened as one.
  static inline const QString kBroken = QStringLiteral("broken");
  // A PDF on a system without a PDF renderer.
  static inline const QString kNoPdfReader = QStringLiteral("nopdf");
  // An image whose reading was stopped at the bound on the work one image
  // may cost.
  static inline const QString kTooLong = QStringLiteral("toolong");

  static ScanOutcome success(QString path, QString text, QrContentKind kind,
                             QList<FoundCode> codes = {}) {
    ScanOutcome o(std::move(path), std::move(text), kind, std::nullopt);
    o.codes_ = std::move(codes);
    return o;
  }
  // `detail` is the reason in words, for the failures without a code of
  // their own (too large, out of memory, path too long, other).
  static ScanOutcome failure(QString path, ScanFailure why, QString detail = {}) {
    ScanOutcome o(std::move(path), std::nullopt, std::nullopt, why);
    o.detail_ = std::move(detail);
    return o;
  }

  const QString& path() const { return path_; }
  const std::optional<QString>& text() const { return text_; }
  const std::optional<QrContentKind>& kind() const { return kind_; }
  const std::optional<ScanFailure>& failureKind() const { return failure_; }
  // The failure as the command line and the saved results write it: its code
  // ("noqr", "missing", ...) or, where it has none, its detail.
  std::optional<QString> error() const;
  bool isSuccess() const { return text_.has_value(); }
  // Empty when nothing was read.
  const QList<FoundCode>& codes() const { return codes_; }
  // The symbology of the code that gives the text; QR when there is none.
  CodeFormat format() const { return codes_.isEmpty() ? CodeFormat::qr : codes_.front().format(); }
  // For a document, the size of each page as drawn for reading, in which its
  // codes' corners are; empty for an image.
  const QList<QSize>& pageSizes() const { return pageSizes_; }
  bool isDocument() const { return !pageSizes_.isEmpty(); }
  ScanOutcome withPageSizes(QList<QSize> sizes) const {
    ScanOutcome o = *this;
    o.pageSizes_ = std::move(sizes);
    return o;
  }

 private:
  ScanOutcome(QString path, std::optional<QString> text, std::optional<QrContentKind> kind,
              std::optional<ScanFailure> failure)
      : path_(std::move(path)), text_(std::move(text)), kind_(kind), failure_(failure) {}

  QString path_;
  std::optional<QString> text_;
  std::optional<QrContentKind> kind_;
  std::optional<ScanFailure> failure_;
  QString detail_;
  QList<FoundCode> codes_;
  QList<QSize> pageSizes_;
};

inline std::optional<QString> ScanOutcome::error() const {
  if (!failure_) return std::nullopt;
  switch (*failure_) {
    case ScanFailure::noCode:
      return kNoQr;
    case ScanFailure::unsupported:
      return kUnsupported;
    case ScanFailure::missing:
      return kMissing;
    case ScanFailure::locked:
      return kLocked;
    case ScanFailure::broken:
      return kBroken;
    case ScanFailure::noPdfReader:
      return kNoPdfReader;
    case ScanFailure::tooLong:
      return kTooLong;
    case ScanFailure::tooLarge:
    case ScanFailure::outOfMemory:
    case ScanFailure::pathTooLong:
    case ScanFailure::other:
      break;
  }
  return detail_;
}

}  // namespace pelmaro
