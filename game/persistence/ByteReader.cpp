/*
 * Reads numbers, raw bytes and strings from a byte span, moving one shared offset forward. A read
 * compares its size with what remains before it touches the bytes, and the offset moves only on
 * success; readString, made of smaller reads, puts it back itself.
 */
#include "game/persistence/ByteReader.h"

#include <bit>
#include <cstring>

namespace wordslice::nrbf {

bool ByteReader::readInt64(std::int64_t& out) {
  if (remaining() < 8) return false;
  std::uint64_t v = 0;
  // Little-endian: the last byte is the highest, so it goes in first and is shifted up by those
  // that follow.
  for (int i = 7; i >= 0; --i) v = (v << 8) | bytes_[offset_ + static_cast<std::size_t>(i)];
  offset_ += 8;
  out = static_cast<std::int64_t>(v);
  return true;
}

bool ByteReader::readInt32s(std::int32_t* out, std::size_t count) {
  // Dividing what remains, rather than multiplying count by 4, keeps a huge count from overflowing
  // and passing the check.
  if (remaining() / 4 < count) return false;
  const std::uint8_t* p = bytes_.data() + offset_;
  if constexpr (std::endian::native == std::endian::little) {
    // With no integers to copy, either pointer may be null, which memcpy does not allow even for a
    // size of 0.
    if (count != 0) std::memcpy(out, p, count * 4);
  } else {
    for (std::size_t i = 0; i < count; ++i, p += 4) {
      out[i] = static_cast<std::int32_t>(
          static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
          static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24);
    }
  }
  offset_ += count * 4;
  return true;
}

bool ByteReader::skip(std::size_t count) {
  if (remaining() < count) return false;
  offset_ += count;
  return true;
}

bool ByteReader::readBytes(std::size_t count, std::string_view& out) {
  if (remaining() < count) return false;
  // The view points into the reader's bytes and copies nothing, so it must not outlive them.
  out = std::string_view(reinterpret_cast<const char*>(bytes_.data() + offset_), count);
  offset_ += count;
  return true;
}

bool ByteReader::readString(std::string_view& out) {
  const std::size_t start = offset_;
  std::uint32_t length = 0;
  for (int i = 0;; ++i) {
    std::uint8_t b = 0;
    if (!readByte(b)) break;
    if (i == 4) {
      // The fifth byte carries the top bits of a 31-bit count and ends the prefix.
      if (b > 0x07) break;
      length |= static_cast<std::uint32_t>(b) << 28;
      if (readBytes(length, out)) return true;
      break;
    }
    // Seven bits a byte, low group first: AC 02 gives 0x2C + (2 << 7) = 44 + 256 = 300.
    length |= static_cast<std::uint32_t>(b & 0x7F) << (7 * i);
    if ((b & 0x80) == 0) {
      if (readBytes(length, out)) return true;
      break;
    }
  }
  offset_ = start;
  return false;
}

}  // namespace wordslice::nrbf
