#pragma once
namespace ZXing {
class DecodeHints {};
}  // namespace ZXing
