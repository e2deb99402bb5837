#pragma once

#include <string>
#include <vector>

#include "engine/resources/PictureDecoder.h"
#include "engine/resources/Resources.h"

namespace wordslice {

// The pictures of a pack as the level pack builder makes them: a word's
// picture is kPictureSide pixels square, a level's preview kPreviewSide.
inline constexpr int kPictureSide = 512;
inline constexpr int kPreviewSide = 256;

// Checks a level pack as the game will read it: every level has, in each of
// the seven languages, exactly the level's word count of words, none empty,
// none longer than the pack limit, none twice in the level or in an earlier
// level, each of the letters of its
// language's alphabet; one picture per word, image/01.png … image/20.png,
// each a whole PNG of kPictureSide within the size limits; a PNG preview of
// kPreviewSide; every picture one that `decoder` decodes as the game does;
// no lower-case letter in a word; every word's picture standing out from the
// tile and in the pack once (PictureRules);
// valid UTF-8 text within the size limits; no gap in the numbering of the
// levels. Each problem is one line naming the level (and the language or the
// file).
std::vector<std::string> checkPack(const engine::Resources& pack,
                                   const engine::PictureDecoder& decoder, int& levels);

}  // namespace wordslice
