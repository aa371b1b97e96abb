#pragma once
namespace ZXing {
class ReaderOptions {};
using DecodeHints [[deprecated]] = ReaderOptions;
}  // namespace ZXing
