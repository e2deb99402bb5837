/*
 * Finds a picture's kind, size and faults by walking its container structure, without decoding
 * pixels. The leading bytes choose a PNG, JPEG or WebP walker, which checks lengths against the
 * bytes left before it steps past them, and returns either a size or a reason in problem. The byte
 * readers do no bounds checks of their own, so the length checks must come first. pictureProblem()
 * then adds the pack's size limit on top.
 */
#include "engine/resources/PictureHeader.h"

#include <array>
#include <cstdint>

#include "engine/resources/PackLimits.h"

namespace engine {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

// The cast to unsigned char matters where char is signed: 0xFF would otherwise widen to 0xFFFFFFFF
// and spoil the shifts and comparisons.
std::uint32_t byteAt(std::string_view b, std::size_t i) { return static_cast<unsigned char>(b[i]); }

std::uint32_t bigEndian32(std::string_view b, std::size_t i) {
  return byteAt(b, i) << 24 | byteAt(b, i + 1) << 16 | byteAt(b, i + 2) << 8 | byteAt(b, i + 3);
}

std::uint32_t bigEndian16(std::string_view b, std::size_t i) {
  return byteAt(b, i) << 8 | byteAt(b, i + 1);
}

std::uint32_t littleEndian32(std::string_view b, std::size_t i) {
  return byteAt(b, i) | byteAt(b, i + 1) << 8 | byteAt(b, i + 2) << 16 | byteAt(b, i + 3) << 24;
}

std::uint32_t littleEndian24(std::string_view b, std::size_t i) {
  return byteAt(b, i) | byteAt(b, i + 1) << 8 | byteAt(b, i + 2) << 16;
}

// The CRC that PNG uses, taken low bit first. The table is built on the first call and kept; each
// entry is what eight shifts do to one byte value, so the final loop handles a whole byte per
// step.
std::uint32_t crc32(std::string_view data) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t c = 0xFFFFFFFFu;
  for (char ch : data) c = table[(c ^ static_cast<unsigned char>(ch)) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

PictureHeader problem(const std::string& why) {
  PictureHeader h;
  h.problem = why;
  return h;
}

PictureHeader readPng(std::string_view b) {
  PictureHeader h;
  bool header = false;
  bool pixels = false;
  std::size_t at = kPngSignature.size();
  while (true) {
    // Twelve bytes are the least a chunk takes: length, type and CRC, four each. at never passes
    // the end, so the subtraction cannot wrap.
    if (b.size() - at < 12) return problem("a PNG picture cut short");
    const std::uint32_t length = bigEndian32(b, at);
    const std::string_view type = b.substr(at + 4, 4);
    if (length > b.size() - at - 12) return problem("a PNG picture cut short");
    // The CRC covers the type and the data but not the length, hence 4 + length bytes from at + 4.
    if (crc32(b.substr(at + 4, 4 + length)) != bigEndian32(b, at + 8 + length))
      return problem("a damaged PNG picture (chunk " + std::string(type) + ")");
    if (!header) {
      if (type != "IHDR" || length != 13) return problem("a damaged PNG picture (no header)");
      const std::uint32_t w = bigEndian32(b, at + 8);
      const std::uint32_t hgt = bigEndian32(b, at + 12);
      if (w == 0 || hgt == 0) return problem("a PNG picture of no pixels");
      // Clamped so that the cast to int stays positive and a huge side still exceeds the limit in
      // pictureProblem().
      h.width = w > 0x7FFFFFFFu ? 0x7FFFFFFF : static_cast<int>(w);
      h.height = hgt > 0x7FFFFFFFu ? 0x7FFFFFFF : static_cast<int>(hgt);
      header = true;
    }
    if (type == "IDAT") pixels = true;
    if (type == "IEND") break;
    at += 12 + length;
  }
  if (!pixels) return problem("a PNG picture without pixels");
  return h;
}

// C4, C8 and CC lie in the same range but are not frame headers, so no size can be read from them.
bool isFrameHeader(std::uint32_t marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

PictureHeader readJpeg(std::string_view b) {
  PictureHeader h;
  std::size_t at = 2;
  while (true) {
    if (at >= b.size()) return problem("a JPEG picture cut short");
    if (byteAt(b, at) != 0xFF) return problem("a damaged JPEG picture (no marker)");
    while (at < b.size() && byteAt(b, at) == 0xFF) ++at;  // fill bytes before a marker
    if (at >= b.size()) return problem("a JPEG picture cut short");
    const std::uint32_t marker = byteAt(b, at++);
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
    if (marker == 0xD9) return problem("a damaged JPEG picture (no image data)");
    if (b.size() - at < 2) return problem("a JPEG picture cut short");
    const std::uint32_t length = bigEndian16(b, at);
    // The length counts its own two bytes, so anything under 2 is impossible, and adding it to at
    // lands on the next marker.
    if (length < 2 || length > b.size() - at) return problem("a JPEG picture cut short");
    if (isFrameHeader(marker)) {
      if (length < 8) return problem("a damaged JPEG picture (frame header)");
      h.height = static_cast<int>(bigEndian16(b, at + 3));
      h.width = static_cast<int>(bigEndian16(b, at + 5));
      if (h.width == 0 || h.height == 0) return problem("a JPEG picture of no pixels");
    }
    at += length;
    if (marker == 0xDA) break;  // the image data follows
  }
  // Zero sizes were refused above, so a zero width here means the scan began before any frame
  // header.
  if (h.width == 0) return problem("a damaged JPEG picture (no frame header)");
  // The data never holds the end marker (a 0xFF in it is followed by 0), so
  // a file without one after the data is cut short.
  if (b.find("\xFF\xD9", at) == std::string_view::npos) return problem("a JPEG picture cut short");
  return h;
}

bool isWebp(std::string_view b) {
  return b.size() >= 12 && b.substr(0, 4) == "RIFF" && b.substr(8, 4) == "WEBP";
}

// The size a WebP picture's image chunk gives: a lossy frame's (after its
// key-frame tag and start code) or a lossless one's (after its signature);
// 0 x 0 when the chunk does not read as one.
PictureHeader webpFrameSize(std::string_view type, std::string_view chunk) {
  PictureHeader h;
  if (type == "VP8 ") {
    // A key frame: bit 0 of the frame tag clear, then the start code.
    if (chunk.size() < 10 || (byteAt(chunk, 0) & 1) != 0 || chunk.substr(3, 3) != "\x9d\x01\x2a")
      return h;
    // The low 14 bits hold the size; the top two are a scaling hint. Bytes 0x80 0x07 give 0x0780,
    // or 1920.
    h.width = static_cast<int>((byteAt(chunk, 6) | byteAt(chunk, 7) << 8) & 0x3FFF);
    h.height = static_cast<int>((byteAt(chunk, 8) | byteAt(chunk, 9) << 8) & 0x3FFF);
  } else if (chunk.size() >= 5 && byteAt(chunk, 0) == 0x2F) {  // "VP8L"
    // Both sides are stored less one in 14 bits each, width lowest, so the result runs from 1 to
    // 16384 and is never 0.
    const std::uint32_t bits = littleEndian32(chunk, 1);
    h.width = static_cast<int>((bits & 0x3FFF) + 1);
    h.height = static_cast<int>(((bits >> 14) & 0x3FFF) + 1);
  }
  return h;
}

// A WebP file is a RIFF container of chunks: a simple one holds one image
// chunk ("VP8 " lossy, "VP8L" lossless); an extended one ("VP8X") gives the
// canvas size first and must still hold an image chunk to show.
PictureHeader readWebp(std::string_view b) {
  const std::uint64_t riff = littleEndian32(b, 4);
  // The RIFF size leaves out the first 8 bytes but includes the four of "WEBP", so under 4 is
  // impossible. In 64 bits, riff + 8 cannot wrap.
  if (riff < 4 || riff + 8 > b.size()) return problem("a WebP picture cut short");
  const std::string_view body = b.substr(0, static_cast<std::size_t>(riff) + 8);
  PictureHeader h;
  bool extended = false;
  std::size_t at = 12;
  while (at < body.size()) {
    if (body.size() - at < 8) return problem("a WebP picture cut short");
    const std::string_view type = body.substr(at, 4);
    const std::uint32_t length = littleEndian32(body, at + 4);
    if (length > body.size() - at - 8) return problem("a WebP picture cut short");
    const std::string_view chunk = body.substr(at + 8, length);
    if (at == 12 && type == "VP8X") {
      if (length < 10) return problem("a damaged WebP picture (extended header)");
      // The canvas sides are stored less one: 1919 means 1920.
      h.width = static_cast<int>(littleEndian24(chunk, 4) + 1);
      h.height = static_cast<int>(littleEndian24(chunk, 7) + 1);
      extended = true;
    } else if (type == "VP8 " || type == "VP8L") {
      PictureHeader frame = webpFrameSize(type, chunk);
      if (frame.width == 0 || frame.height == 0)
        return problem("a damaged WebP picture (chunk " + std::string(type) + ")");
      if (!extended) return frame;
      // The frame only proved that there is an image; the size reported is the canvas's.
      return h;
    } else if (!extended) {
      return problem("a damaged WebP picture (no image chunk)");
    }
    // An odd last chunk without its pad byte puts at one past the end, which just ends the loop.
    at += 8 + length + (length & 1);  // chunks are padded to an even length
  }
  // A simple file gets here only when it has no chunks at all, since its first chunk settles it
  // either way.
  return problem(extended ? "a WebP picture without a still image" : "a WebP picture cut short");
}

}  // namespace

PictureHeader readPictureHeader(std::string_view bytes) {
  if (bytes.substr(0, kPngSignature.size()) == kPngSignature) return readPng(bytes);
  if (bytes.size() >= 3 && byteAt(bytes, 0) == 0xFF && byteAt(bytes, 1) == 0xD8 &&
      byteAt(bytes, 2) == 0xFF)
    return readJpeg(bytes);
  if (isWebp(bytes)) return readWebp(bytes);
  return problem("not a PNG, JPEG or WebP picture");
}

std::string pictureProblem(std::string_view bytes) {
  const PictureHeader h = readPictureHeader(bytes);
  if (!h.problem.empty()) return h.problem;
  // One side past the limit is enough to refuse: 4097x10 fails, 4096x4096 passes.
  if (h.width > limits::kMaxPictureSide || h.height > limits::kMaxPictureSide) {
    const std::string most = std::to_string(limits::kMaxPictureSide);
    return std::to_string(h.width) + "x" + std::to_string(h.height) + " pixels, more than " + most +
           "x" + most + ", not decoded";
  }
  return {};
}

}  // namespace engine
