#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace wordslice::nrbf {

// A cursor over untrusted bytes. Every read checks what is left first and
// fails, moving nothing, when the bytes run out.
class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t offset() const { return offset_; }
  std::size_t remaining() const { return bytes_.size() - offset_; }

  bool readByte(std::uint8_t& out) {
    if (remaining() < 1) return false;
    out = bytes_[offset_++];
    return true;
  }
  bool readInt32(std::int32_t& out) {
    if (remaining() < 4) return false;
    const std::uint8_t* p = bytes_.data() + offset_;
    out = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
        static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24);
    offset_ += 4;
    return true;
  }
  bool readInt64(std::int64_t& out);
  // `count` little-endian 32-bit integers at once.
  bool readInt32s(std::int32_t* out, std::size_t count);
  bool skip(std::size_t count);
  bool readBytes(std::size_t count, std::string_view& out);
  // A LengthPrefixedString: a 7-bit encoded byte count of one to five bytes,
  // then that many UTF-8 bytes.
  bool readString(std::string_view& out);

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t offset_ = 0;
};

}  // namespace wordslice::nrbf
