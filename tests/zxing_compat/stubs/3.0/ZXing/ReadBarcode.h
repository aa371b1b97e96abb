#pragma once
namespace ZXing {
class ReaderOptions {};
}  // namespace ZXing
