/*
 * Builds and alters PNG and JPEG files in memory, as byte strings. A PNG is split into chunks,
 * changed by the caller's function and joined again with new lengths and checksums; withRows()
 * goes a level deeper and also unpacks and repacks the pixel rows. The claiming functions instead
 * patch the size fields in place and leave the picture data as it was.
 */
#include "tests/support/PictureFiles.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include <zlib.h>

namespace testing_support {
namespace {

const std::string kPngSignature("\x89PNG\r\n\x1a\n", 8);

std::uint32_t crc32(const std::string& data) {
  // The :: picks zlib's function; without it the name would find this one.
  return static_cast<std::uint32_t>(
      ::crc32(0, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size())));
}

// Writes the highest byte first, over bytes that must already exist: v = 0x0140 with bytes = 2
// shifts by 8 and then 0 and stores 01 40.
void putBigEndian(std::string& s, std::size_t at, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i)
    s[at + static_cast<std::size_t>(i)] = static_cast<char>(v >> (8 * (bytes - 1 - i)) & 0xFF);
}

std::string bigEndian32(std::uint32_t v) {
  std::string s(4, '\0');
  putBigEndian(s, 0, v, 4);
  return s;
}

std::uint32_t readBigEndian32(const std::string& s, std::size_t at) {
  std::uint32_t v = 0;
  // Without the unsigned cast, a byte above 0x7F could be sign-extended over the bytes already
  // read. at() throws when the string is too short.
  for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(s.at(at + i));
  return v;
}

std::vector<PngChunk> chunksOf(const std::string& png) {
  if (png.compare(0, kPngSignature.size(), kPngSignature) != 0)
    throw std::invalid_argument("not a PNG");
  std::vector<PngChunk> chunks;
  // A chunk takes at least 12 bytes: length, type and checksum, 4 each. A shorter tail ends the
  // walk.
  for (std::size_t at = kPngSignature.size(); at + 12 <= png.size();) {
    const std::uint32_t length = readBigEndian32(png, at);
    chunks.push_back({png.substr(at + 4, 4), png.substr(at + 8, length)});
    // A header chunk of 13 data bytes moves on by 25, from 8 to 33.
    at += 12 + length;
  }
  return chunks;
}

std::string pngOf(const std::vector<PngChunk>& chunks) {
  std::string png = kPngSignature;
  for (const PngChunk& c : chunks) {
    // The checksum covers type and data but not the length.
    png += bigEndian32(static_cast<std::uint32_t>(c.data.size())) + c.type + c.data +
           bigEndian32(crc32(c.type + c.data));
  }
  return png;
}

std::string deflated(const std::string& bytes) {
  // The bound is the worst case, so the buffer is large enough; compress() then sets size to the
  // bytes used, and the resize drops the rest.
  uLongf size = compressBound(static_cast<uLong>(bytes.size()));
  std::string out(size, '\0');
  if (compress(reinterpret_cast<Bytef*>(out.data()), &size,
               reinterpret_cast<const Bytef*>(bytes.data()),
               static_cast<uLong>(bytes.size())) != Z_OK)
    throw std::runtime_error("zlib cannot compress");
  out.resize(size);
  return out;
}

std::string inflated(const std::string& stream) {
  z_stream z{};
  if (inflateInit(&z) != Z_OK) throw std::runtime_error("zlib cannot start");
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.data()));
  z.avail_in = static_cast<uInt>(stream.size());
  std::string out;
  int status = Z_OK;
  // Each pass keeps only the filled part of the buffer. The loop stops at the stream's end, and
  // also on input that breaks off, where inflate() can make no progress and returns an error.
  while (status == Z_OK) {
    char buffer[16384];
    z.next_out = reinterpret_cast<Bytef*>(buffer);
    z.avail_out = sizeof buffer;
    status = inflate(&z, Z_NO_FLUSH);
    out.append(buffer, sizeof buffer - z.avail_out);
  }
  inflateEnd(&z);
  if (status != Z_STREAM_END) throw std::invalid_argument("not a zlib stream");
  return out;
}

}  // namespace

std::string greyPng(std::uint32_t side, std::uint8_t grey, std::uint8_t alpha) {
  // Eight bits of grey (and of alpha: colour type 4), no filter on any row.
  const bool opaque = alpha == 255;
  // The 13 header bytes: width, height, bit depth 8, colour type, then zeros for compression,
  // filter and interlacing.
  const std::string header = bigEndian32(side) + bigEndian32(side) + '\x08' +
                             (opaque ? '\0' : '\x04') + std::string(3, '\0');
  const std::string pixel = opaque ? std::string(1, static_cast<char>(grey))
                                   : std::string{static_cast<char>(grey), static_cast<char>(alpha)};
  std::string rows;
  for (std::uint32_t y = 0; y < side; ++y) {
    // The row's filter byte. An opaque picture of side 2 thus has 2 * (1 + 2) = 6 bytes of rows.
    rows += '\0';
    for (std::uint32_t x = 0; x < side; ++x) rows += pixel;
  }
  return pngOf({{"IHDR", header}, {"IDAT", deflated(rows)}, {"IEND", ""}});
}

std::string withChunks(const std::string& png,
                       const std::function<void(std::vector<PngChunk>&)>& change) {
  std::vector<PngChunk> chunks = chunksOf(png);
  change(chunks);
  return pngOf(chunks);
}

std::string withRows(const std::string& png, const std::function<void(std::string&)>& change) {
  return withChunks(png, [&](std::vector<PngChunk>& chunks) {
    // The IDAT chunks are pieces of one zlib stream, so they are joined before unpacking.
    std::string stream;
    for (const PngChunk& c : chunks)
      if (c.type == "IDAT") stream += c.data;
    std::string rows = inflated(stream);
    change(rows);
    std::erase_if(chunks, [](const PngChunk& c) { return c.type == "IDAT"; });
    // Goes in before the last chunk, the end chunk of a whole PNG; at least one chunk other than
    // IDAT must be left.
    chunks.insert(chunks.end() - 1, {"IDAT", deflated(rows)});
  });
}

std::string pngClaiming(std::string png, std::uint32_t w, std::uint32_t h) {
  // The header chunk follows the 8-byte signature: length, "IHDR", 13 bytes, CRC.
  if (png.size() < 33 || png.compare(12, 4, "IHDR") != 0) throw std::invalid_argument("not a PNG");
  putBigEndian(png, 16, w, 4);
  putBigEndian(png, 20, h, 4);
  // Done last, so that the checksum covers the new size: 4 bytes of type and 13 of header, from
  // offset 12.
  putBigEndian(png, 29, crc32(png.substr(12, 17)), 4);
  return png;
}

std::string jpegClaiming(std::string jpeg, std::uint16_t w, std::uint16_t h) {
  for (std::size_t at = 2; at + 9 < jpeg.size();) {
    const auto marker = static_cast<unsigned char>(jpeg[at + 1]);
    const auto length = static_cast<std::size_t>(static_cast<unsigned char>(jpeg[at + 2]) << 8 |
                                                 static_cast<unsigned char>(jpeg[at + 3]));
    // A baseline or progressive frame header. Marker, length and precision take 5 bytes, then come
    // height and width, in that order.
    if (marker == 0xC0 || marker == 0xC2) {
      putBigEndian(jpeg, at + 5, h, 2);
      putBigEndian(jpeg, at + 7, w, 2);
      return jpeg;
    }
    // The length counts its own two bytes but not the marker: a segment at 2 with length 16 leads
    // to 20.
    at += 2 + length;
  }
  throw std::invalid_argument("no frame header");
}

std::string jpegSkeleton(std::uint16_t w, std::uint16_t h) {
  // The sizes are passed because the bytes contain zeros, where a plain C string would end. The
  // segment length 0x0B is 11, the 13 bytes without the marker.
  std::string frame("\xFF\xC0\x00\x0B\x08\0\0\0\0\x01\x01\x11\x00", 13);
  putBigEndian(frame, 5, h, 2);
  putBigEndian(frame, 7, w, 2);
  const std::string scan("\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00", 10);
  // In the scan data FF is followed by 00, which marks it as data and not as a marker.
  return std::string("\xFF\xD8", 2) + frame + scan + std::string("\x12\x34\xFF\x00\x56", 5) +
         std::string("\xFF\xD9", 2);
}

std::string readFile(const std::string& path) {
  // A file that cannot be opened reads as an empty string.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace testing_support
