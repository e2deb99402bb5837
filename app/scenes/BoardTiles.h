#pragma once

#include "engine/scene/Template.h"

// The tile templates of the board, one of each kind per tile size.
namespace wordslice::app {

enum class TileSize { Small, Normal, Big };

// A letter tile: a bordered white face with its slice; its side matches the
// grid cell of its size (90, 160, 240).
engine::Template letterTileTemplate(TileSize size);
// A photo tile: the picture in a border, an empty caption (its first label,
// which a word hint shows after the slices) and a badge for the letter count.
engine::Template photoTileTemplate(TileSize size);

}  // namespace wordslice::app
