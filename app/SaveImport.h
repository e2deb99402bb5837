#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace wordslice::app {

// A save file that the player brings (a web page's upload): its bytes are
// checked by the game's own reader, as any save file is read, and only a
// record it reads whole replaces the save file, written as the game writes
// it. Returns an empty string then; else why the bytes are no save, and the
// save file is as it was.
std::string importSaveFile(std::span<const std::uint8_t> bytes);

}  // namespace wordslice::app
