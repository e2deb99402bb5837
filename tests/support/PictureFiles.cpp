/*
 * Makes picture files whose headers state a chosen size, by patching bytes in place or by
 * assembling a minimal JPEG. Both formats store their numbers with the high byte first, so they
 * share one writer, and the PNG also gets a new checksum.
 */
#include "tests/support/PictureFiles.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace testing_support {
namespace {

// Bitwise CRC-32 with the reflected polynomial, as PNG uses it.
std::uint32_t crc32(const std::string& data) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (unsigned char byte : data) {
    c ^= byte;
    for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
  }
  return c ^ 0xFFFFFFFFu;
}

// The caller makes sure the bytes exist: 0x0102 in two bytes writes 01, then 02.
void putBigEndian(std::string& s, std::size_t at, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i)
    s[at + static_cast<std::size_t>(i)] = static_cast<char>(v >> (8 * (bytes - 1 - i)) & 0xFF);
}

}  // namespace

std::string pngClaiming(std::string png, std::uint32_t w, std::uint32_t h) {
  // The header chunk follows the 8-byte signature: length, "IHDR", 13 bytes, CRC.
  if (png.size() < 33 || png.compare(12, 4, "IHDR") != 0) throw std::invalid_argument("not a PNG");
  putBigEndian(png, 16, w, 4);
  putBigEndian(png, 20, h, 4);
  // The CRC covers type and data, 4 + 13 = 17 bytes from 12, so it comes after both size writes.
  putBigEndian(png, 29, crc32(png.substr(12, 17)), 4);
  return png;
}

std::string jpegClaiming(std::string jpeg, std::uint16_t w, std::uint16_t h) {
  for (std::size_t at = 2; at + 9 < jpeg.size();) {
    const auto marker = static_cast<unsigned char>(jpeg[at + 1]);
    const auto length = static_cast<std::size_t>(static_cast<unsigned char>(jpeg[at + 2]) << 8 |
                                                 static_cast<unsigned char>(jpeg[at + 3]));
    if (marker == 0xC0 || marker == 0xC2) {
      // Marker, length and precision take five bytes; height comes before width.
      putBigEndian(jpeg, at + 5, h, 2);
      putBigEndian(jpeg, at + 7, w, 2);
      return jpeg;
    }
    // The length counts its own two bytes but not the marker's two.
    at += 2 + length;
  }
  throw std::invalid_argument("no frame header");
}

std::string jpegSkeleton(std::uint16_t w, std::uint16_t h) {
  // The explicit count keeps the zero bytes, at which a plain literal would end.
  std::string frame("\xFF\xC0\x00\x0B\x08\0\0\0\0\x01\x01\x11\x00", 13);
  putBigEndian(frame, 5, h, 2);
  putBigEndian(frame, 7, w, 2);
  const std::string scan("\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00", 10);
  return std::string("\xFF\xD8", 2) + frame + scan + std::string("\x12\x34\xFF\x00\x56", 5) +
         std::string("\xFF\xD9", 2);
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace testing_support
