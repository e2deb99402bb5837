#pragma once

#include <cstddef>
#include <cstdint>

// What a level pack may hold. A pack comes from outside the game, so every
// resource is measured before it is read or decoded, and anything past one
// of these limits is refused (with a log line in the game, and a line of the
// pack checker).
namespace engine::limits {

// A text resource (a word list) of more bytes is not read at all. A level's
// word list is about 1.5 KB; every two letters make a tile, and a board of
// 32,000 tiles is about the most that stays playable.
inline constexpr std::uint64_t kMaxTextBytes = 64 * 1024;
// A text resource of more lines (cut at line feeds or at carriage returns,
// whichever gives more; the ending of the last line starts no line) is not
// used. A level's word list has 140.
inline constexpr std::size_t kMaxTextLines = 1000;
// A word of more letters (code points) is left out of its level, with its
// picture. The bundled pack's longest has 26; one of 60,000 letters makes
// 30,000 tiles and a board too slow to play.
inline constexpr std::size_t kMaxWordLength = 64;
// A picture file of more bytes is not read.
inline constexpr std::uint64_t kMaxPictureBytes = 16 * 1024 * 1024;
// A picture whose header gives a wider or taller image is not decoded.
inline constexpr int kMaxPictureSide = 4096;

}  // namespace engine::limits
