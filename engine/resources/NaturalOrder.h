#pragma once

#include <string_view>

namespace engine {

// Orders file names so that runs of digits compare by their value: "2.png"
// before "10.png", "level_9" before "level_10". Names equal in that sense
// ("01" and "1") fall back to byte order, so the order is total.
bool naturalLess(std::string_view a, std::string_view b);

}  // namespace engine
