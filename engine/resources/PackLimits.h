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
inline constexpr std::uint64_t kMaxTextBytes = std::uint64_t{64} * 1024;
// A text resource of more lines (cut at line feeds or at carriage returns,
// whichever gives more; the ending of the last line starts no line) is not
// used. A level's word list has 140.
inline constexpr std::size_t kMaxTextLines = 1000;
// A word of more letters (code points) is left out of its level, with its
// picture. The bundled pack's longest has 26; one of 60,000 letters makes
// 30,000 tiles and a board too slow to play.
inline constexpr std::size_t kMaxWordLength = 64;
// A picture file of more bytes is not read.
inline constexpr std::uint64_t kMaxPictureBytes = std::uint64_t{16} * 1024 * 1024;
// A picture whose header gives a wider or taller image is not decoded.
inline constexpr int kMaxPictureSide = 4096;

// All the decoded pictures a painter keeps together, at four bytes a pixel.
// Each is decoded at the size it is drawn at on the screen, not at its
// file's: on a 1080 x 1920 screen a board of 20 photos of the big tile size
// (234 px) takes 4.4 MB, the zoom (760 px) 2.3 MB, and a screen of level
// previews (21 of 170 px) 2.4 MB: 9 MB, and 16 MB on a 1440 x 2560 phone.
// 64 MiB keeps that four times over, so that all twenty photos stay decoded
// at the zoom's size (46 MB) and a scrolled level list is not decoded
// again, while the game as a whole stays within what a phone lets an app
// hold (every 4096 x 4096 picture decoded whole would take 64 MiB alone).
// Past it, the pictures drawn least recently are let go.
inline constexpr std::uint64_t kPictureMemoryBudget = std::uint64_t{64} * 1024 * 1024;

}  // namespace engine::limits
