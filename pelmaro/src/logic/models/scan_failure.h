#pragma once

#include <QString>

namespace pelmaro {

// Why nothing was read from a file.
enum class ScanFailure {
  noCode,       // read, and no code found
  unsupported,  // not an image or document this program reads
  missing,      // not there, or not a regular file
  locked,       // a PDF that asks for a password
  broken,       // starts like a PDF but cannot be opened or drawn as one
  noPdfReader,  // a PDF, on a system that has nothing to draw PDF pages with
  tooLong,      // stopped at the bound on the work one image may cost
  tooLarge,     // larger than any image this program decodes
  outOfMemory,  // the memory to decode it could not be had
  pathTooLong,  // its path is longer than the system opens
  other,        // the system's or a library's own reason, in the detail
};

}  // namespace pelmaro
