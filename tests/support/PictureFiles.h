#pragma once

#include <cstdint>
#include <string>

namespace testing_support {

// Picture files as a pack maker may hand them over, made from small ones.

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
