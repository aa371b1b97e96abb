#include "logic/decode/png_chunks.h"

#include <QIODevice>
#include <QtEndian>

namespace pelmaro {

bool pngAncillaryChunkRunsPastEnd(QIODevice& device) {
  if (device.isSequential()) return false;
  static constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
  if (device.peek(8) != QByteArray(kSignature, 8)) return false;

  const qint64 start = device.pos();
  const qint64 size = device.size();
  bool runsPast = false;
  qint64 at = start + 8;
  // Each step reads one chunk header; a file of countless tiny chunks is
  // left to the decoder after a while.
  for (int chunks = 0; chunks < 100000 && at + 8 <= size; ++chunks) {
    if (!device.seek(at)) break;
    const QByteArray header = device.read(8);
    if (header.size() < 8) break;
    const quint32 length = qFromBigEndian<quint32>(header.constData());
    const char type0 = header[4];
    // Ancillary chunks have a lower-case first letter. A critical one (the
    // image data) that is cut short still gives the rows before the cut.
    const bool ancillary = type0 >= 'a' && type0 <= 'z';
    if (ancillary && at + 12 + qint64(length) > size) {
      runsPast = true;
      break;
    }
    if (header.mid(4, 4) == "IEND") break;
    at += 12 + qint64(length);
  }
  device.seek(start);
  return runsPast;
}

}  // namespace pelmaro
