#pragma once

#include <string>
#include <string_view>

namespace engine {

// What the bytes of a picture file say about it before anything decodes it.
struct PictureHeader {
  int width = 0;
  int height = 0;
  // Empty for a whole PNG, JPEG or WebP file; otherwise why it cannot be
  // shown ("not a PNG, JPEG or WebP picture", "cut short", "damaged").
  std::string problem;
};

// Reads a PNG's chunks (each checked, up to its end chunk), a JPEG's
// segments (up to its frame header, and its end marker) or a WebP file's
// chunks (up to its image chunk, whose frame header gives the size), so that
// a fake or truncated file is known without decoding it.
PictureHeader readPictureHeader(std::string_view bytes);

// Why a picture of these bytes must not be decoded: its header's problem, or
// a size past the limit of PackLimits.h; empty when it may be decoded.
std::string pictureProblem(std::string_view bytes);

}  // namespace engine
