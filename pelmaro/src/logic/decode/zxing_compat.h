#pragma once

// The one place that knows how zxing-cpp releases differ in what the reader
// touches. Their header layouts:
//   1.x to 2.2  version macros in <ZXing/ZXVersion.h>
//   2.3         <ZXing/Version.h>; ZXVersion.h kept as a deprecated alias
//   3.0         <ZXing/Version.h> only
//   3.1 on      <ZXing/Version.h>; ZXVersion.h is back but raises a #warning
// and DecodeHints became ReaderOptions in 2.2 (2.2 and 2.3 keep the old name as
// a deprecated alias). So the newer header wins whenever it exists.
#if __has_include(<ZXing/Version.h>)
#include <ZXing/Version.h>
#elif __has_include(<ZXing/ZXVersion.h>)
#include <ZXing/ZXVersion.h>
#else
#error "zxing-cpp's version header (ZXing/Version.h or ZXing/ZXVersion.h) was not found"
#endif

#if !defined(ZXING_VERSION_MAJOR) || !defined(ZXING_VERSION_MINOR)
#error "zxing-cpp's version header does not define ZXING_VERSION_MAJOR/MINOR"
#endif

// The scanner is built and tested against 1.4 (Debian) and 2.2 or newer
// (vcpkg). 2.0 and 2.1 have 2.x behaviour under the 1.x options name; say so
// plainly here instead of failing somewhere inside the reader.
#if ZXING_VERSION_MAJOR == 2 && ZXING_VERSION_MINOR < 2
#error "zxing-cpp 2.0 and 2.1 are not supported: use 1.4 or 2.2 and newer"
#endif

#include <ZXing/ReadBarcode.h>

namespace pelmaro::zxing_compat {

#if ZXING_VERSION_MAJOR >= 2
using ReaderOptions = ZXing::ReaderOptions;
#else
using ReaderOptions = ZXing::DecodeHints;
#endif

}  // namespace pelmaro::zxing_compat
