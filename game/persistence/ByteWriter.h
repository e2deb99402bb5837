#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace wordslice::nrbf {

// Appends little-endian values and length-prefixed strings to a byte buffer.
class ByteWriter {
 public:
  explicit ByteWriter(std::vector<std::uint8_t>& out) : out_(out) {}

  void byte(std::uint8_t v) { out_.push_back(v); }
  void int32(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
                                   static_cast<std::uint8_t>(u >> 16),
                                   static_cast<std::uint8_t>(u >> 24)};
    out_.insert(out_.end(), bytes, bytes + 4);
  }
  // A LengthPrefixedString: the byte count in 7-bit groups, low group first.
  void string(std::string_view s);

 private:
  std::vector<std::uint8_t>& out_;
};

}  // namespace wordslice::nrbf
