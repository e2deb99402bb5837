#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace wordslice::nrbf {

// Writes little-endian values and length-prefixed strings into a byte buffer,
// from `start` on, made large enough beforehand: `reserve` grows it to hold at
// least that many more bytes, and `finish` tells how far it was written.
class ByteWriter {
 public:
  ByteWriter(std::vector<std::uint8_t>& out, std::size_t start) : out_(out), at_(start) {}

  void reserve(std::size_t more) {
    if (out_.size() - at_ < more) out_.resize(at_ + more);
    p_ = out_.data() + at_;
  }
  std::size_t finish() {
    at_ = static_cast<std::size_t>(p_ - out_.data());
    return at_;
  }

  void byte(std::uint8_t v) { *p_++ = v; }
  void int32(std::int32_t v) {
    auto u = static_cast<std::uint32_t>(v);
    if constexpr (std::endian::native == std::endian::big) {
      u = (u >> 24) | ((u >> 8) & 0xFF00U) | ((u << 8) & 0xFF0000U) | (u << 24);
    }
    std::memcpy(p_, &u, 4);
    p_ += 4;
  }
  // A LengthPrefixedString: the byte count in 7-bit groups, low group first.
  void string(std::string_view s) {
    auto length = static_cast<std::uint32_t>(s.size());
    std::uint8_t* p = p_;
    while (length >= 0x80) {
      *p++ = static_cast<std::uint8_t>(length | 0x80);
      length >>= 7;
    }
    *p++ = static_cast<std::uint8_t>(length);
    if (!s.empty()) std::memcpy(p, s.data(), s.size());
    p_ = p + s.size();
  }

  // The most that string() writes for `bytes` of text.
  static constexpr std::size_t stringSize(std::size_t bytes) { return bytes + 5; }

 private:
  std::vector<std::uint8_t>& out_;
  std::size_t at_;
  std::uint8_t* p_ = nullptr;  // where the next byte goes, after reserve()
};

}  // namespace wordslice::nrbf
