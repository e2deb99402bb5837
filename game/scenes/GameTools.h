#pragma once

#include "engine/scene/Component.h"

namespace wordslice {

// A component with no fields and no operations of its own.
class GameTools : public engine::Component {};

}  // namespace wordslice
