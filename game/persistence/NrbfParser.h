#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "game/persistence/NrbfObjects.h"

namespace wordslice::nrbf {

// Reads any well-formed MS-NRBF stream of classes, arrays and strings into an
// object table: ids in any order, references forward or back, objects nested
// in members or written on their own. The bytes are untrusted: every count is
// checked against what is left before anything is allocated, nesting is kept
// on a heap stack rather than the call stack, and the first fault ends the
// parse with a reason. `graph` holds views into `bytes`.
class NrbfParser {
 public:
  static bool parse(std::span<const std::uint8_t> bytes, ObjectGraph& graph, std::string& error);
};

}  // namespace wordslice::nrbf
