/*
 * Builds small WebP files in memory and checks what the engine reads from their headers. The
 * builders nest: le32 and le24 write numbers, chunk puts a type and a length before its data, and
 * riff wraps finished chunks into a file. The tests then damage, cut or reorder such files and
 * compare the size or the exact problem text.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/resources/PictureHeader.h"

namespace {

// Lowest byte first, as RIFF stores numbers: 400 is 0x190 and becomes 90 01 00 00.
std::string le32(std::uint32_t v) {
  return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8 & 0xFF),
          static_cast<char>(v >> 16 & 0xFF), static_cast<char>(v >> 24 & 0xFF)};
}

std::string le24(std::uint32_t v) { return le32(v).substr(0, 3); }

// The length field leaves out the padding byte that keeps chunks at even offsets: "abc" is stored
// with length 3 and takes four bytes.
std::string chunk(const std::string& type, const std::string& data) {
  std::string c = type + le32(static_cast<std::uint32_t>(data.size())) + data;
  if (data.size() % 2 != 0) c += '\0';
  return c;
}

// The length counts "WEBP" and the chunks but not the eight bytes before them, so an empty file
// says 4.
std::string riff(const std::string& chunks) {
  return "RIFF" + le32(static_cast<std::uint32_t>(4 + chunks.size())) + "WEBP" + chunks;
}

// A lossy key frame's header: frame tag, start code, 14-bit sizes.
std::string lossy(std::uint32_t w, std::uint32_t h) {
  // The tag holds a zero byte, so its length of 6 is given; without it the string would end after
  // two bytes.
  return chunk("VP8 ", std::string("\x10\x02\x00\x9d\x01\x2a", 6) + le32(w).substr(0, 2) +
                           le32(h).substr(0, 2) + "pixels");
}

// A lossless image's header: its signature, then width - 1 and height - 1 in 14 bits each.
std::string lossless(std::uint32_t w, std::uint32_t h) {
  return chunk("VP8L", "\x2f" + le32((w - 1) | (h - 1) << 14) + "pixels");
}

std::string extended(std::uint32_t w, std::uint32_t h) {
  return chunk("VP8X", std::string("\x10\0\0\0", 4) + le24(w - 1) + le24(h - 1));
}

TEST(PictureHeaderTest, AWebpPictureGivesItsSizeOrWhyItCannotBeShown) {
  struct Case {
    const char* what;
    std::string bytes;
    int width = 0;
    int height = 0;
    std::string problem;
  };
  const std::string whole = riff(lossy(512, 384));
  // Twelve bytes of file header and eight of chunk header put the frame tag at 20 and the start
  // code at 23. A set lowest bit in the tag marks a frame that is not a key frame.
  std::string notKey = whole;
  notKey[20] = '\x11';
  std::string badCode = whole;
  badCode[23] = 'x';
  const std::vector<Case> cases{
      {"lossy", whole, 512, 384, ""},
      {"lossless", riff(lossless(300, 200)), 300, 200, ""},
      {"the largest lossless", riff(lossless(16384, 16384)), 16384, 16384, ""},
      {"extended, with alpha before its frame",
       riff(extended(1000, 800) + chunk("ALPH", "abc") + lossy(1000, 800)), 1000, 800, ""},
      {"extended, without a frame", riff(extended(64, 64) + chunk("ICCP", "profile")), 0, 0,
       "a WebP picture without a still image"},
      {"cut inside its frame", whole.substr(0, whole.size() - 3), 0, 0, "a WebP picture cut short"},
      {"a chunk longer than the file", riff(chunk("VP8 ", "ab").substr(0, 4) + le32(100) + "ab"), 0,
       0, "a WebP picture cut short"},
      {"no frame after the header", riff(""), 0, 0, "a WebP picture cut short"},
      {"not a key frame", notKey, 0, 0, "a damaged WebP picture (chunk VP8 )"},
      {"no start code", badCode, 0, 0, "a damaged WebP picture (chunk VP8 )"},
      {"metadata first", riff(chunk("EXIF", "x") + lossy(8, 8)), 0, 0,
       "a damaged WebP picture (no image chunk)"},
      {"another RIFF file", "RIFF" + le32(4) + "WAVE", 0, 0, "not a PNG, JPEG or WebP picture"},
  };
  for (const Case& c : cases) {
    const engine::PictureHeader h = engine::readPictureHeader(c.bytes);
    EXPECT_EQ(h.problem, c.problem) << c.what;
    if (c.problem.empty()) {
      EXPECT_EQ(h.width, c.width) << c.what;
      EXPECT_EQ(h.height, c.height) << c.what;
    }
  }
}

TEST(PictureHeaderTest, AWebpPicturePastTheSizeLimitIsNotDecoded) {
  EXPECT_EQ(engine::pictureProblem(riff(lossless(5000, 10))),
            "5000x10 pixels, more than 4096x4096, not decoded");
  // The extended header's size counts here, not the 10x10 of the frame behind it. One pixel too
  // many on one side is enough, while exactly 4096 on both sides passes.
  EXPECT_EQ(engine::pictureProblem(riff(extended(4096, 4097) + lossy(10, 10))),
            "4096x4097 pixels, more than 4096x4096, not decoded");
  EXPECT_EQ(engine::pictureProblem(riff(lossy(4096, 4096))), "");
}

}  // namespace
