#pragma once

class QIODevice;

namespace pelmaro {

// True when the device holds a PNG with an ancillary chunk (text, colour
// profile, ...) that claims more bytes than the file has left. libpng
// allocates such a chunk's claimed size, up to 2 GB, before it reads a byte
// of it, only to find the file too short; the image is then refused anyway.
// Leaves the device where it was; a sequential device is not looked at.
bool pngAncillaryChunkRunsPastEnd(QIODevice& device);

}  // namespace pelmaro
