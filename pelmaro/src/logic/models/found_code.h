#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <algorithm>
#include <array>

#include "logic/models/code_format.h"
#include "logic/models/qr_content_kind.h"

namespace pelmaro {

// A code's four corners in the pixels of the image as stored in its file
// (EXIF orientation is not applied: the scanner's image reader and the
// program's image view both leave it alone, so these are the coordinates
// the image is shown in). They are the symbol's own top-left, top-right,
// bottom-right and bottom-left, so on a code turned upside down the first
// lies at the bottom right of the picture.
using Corners = std::array<QPointF, 4>;

// The centre of a code's corners.
inline QPointF centreOf(const Corners& c) { return (c[0] + c[1] + c[2] + c[3]) / 4.0; }

// The upright rectangle around a code's corners. A line code read along a
// single line has no height; QRectF's own union would drop such a rectangle.
inline QRectF boundsOf(const Corners& c) {
  const auto [left, right] = std::minmax({c[0].x(), c[1].x(), c[2].x(), c[3].x()});
  const auto [top, bottom] = std::minmax({c[0].y(), c[1].y(), c[2].y(), c[3].y()});
  return QRectF(QPointF(left, top), QPointF(right, bottom));
}

// One code read in an image. Strings, an enumeration and four points only,
// so a list of them crosses threads by copy as cheaply as the outcome does.
class FoundCode {
 public:
  FoundCode(QString text, QrContentKind kind, const Corners& corners, int page = 0,
            CodeFormat format = CodeFormat::qr, bool gs1 = false)
      : text_(std::move(text)),
        kind_(kind),
        corners_(corners),
        page_(page),
        format_(format),
        gs1_(gs1) {}

  const QString& text() const { return text_; }
  QrContentKind kind() const { return kind_; }
  // In a document, the corners are in the pixels of its page as drawn for
  // reading (see pageRenderSize).
  const Corners& corners() const { return corners_; }
  // The page of a document it is on, from 1; 0 for a code in an image.
  int page() const { return page_; }
  CodeFormat format() const { return format_; }
  // The symbol flagged its data as GS1 element strings.
  bool gs1() const { return gs1_; }

  friend bool operator==(const FoundCode&, const FoundCode&) = default;

 private:
  QString text_;
  QrContentKind kind_;
  Corners corners_;
  int page_ = 0;
  CodeFormat format_ = CodeFormat::qr;
  bool gs1_ = false;
};

}  // namespace pelmaro
