#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

// Picture files as a pack maker may hand them over, made from small ones.

// A PNG file of side x side pixels of one grey (and, below 255, of one
// opacity), as a pack maker saves one.
std::string greyPng(std::uint32_t side, std::uint8_t grey = 0x80, std::uint8_t alpha = 255);

// A PNG file's chunks after its signature, each written back with its
// checksum, so that only a decoder finds what a change broke.
struct PngChunk {
  std::string type;
  std::string data;
};
std::string withChunks(const std::string& png,
                       const std::function<void(std::vector<PngChunk>&)>& change);
// The same for its pixel data: the rows, each after its filter byte, as the
// zlib stream of its IDAT chunks holds them; written back in one IDAT chunk.
std::string withRows(const std::string& png, const std::function<void(std::string&)>& change);

// The PNG file with its header's size set to w x h (the pixels stay as
// they were, so a large size costs no memory until something decodes it).
std::string pngClaiming(std::string png, std::uint32_t w, std::uint32_t h);
// The same for a baseline JPEG's frame header.
std::string jpegClaiming(std::string jpeg, std::uint16_t w, std::uint16_t h);
// A JPEG file whose segments are whole, of w x h, with a few bytes of data.
std::string jpegSkeleton(std::uint16_t w, std::uint16_t h);

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& bytes);

}  // namespace testing_support
