// Compiled only (never linked) against one release's stand-in headers, with no
// system include paths, so the zxing-cpp installed on this machine cannot leak
// in. The standard library is out of reach too, hence the hand-made check.
#include "logic/decode/zxing_compat.h"

namespace {
template <class A, class B>
constexpr bool kSame = false;
template <class A>
constexpr bool kSame<A, A> = true;
}  // namespace

static_assert(kSame<pelmaro::zxing_compat::ReaderOptions, ZXing::PELMARO_EXPECTED_OPTIONS>,
              "the adapter picked the wrong options type for this zxing-cpp release");
