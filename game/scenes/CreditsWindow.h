#pragma once

#include "engine/scene/Component.h"

namespace wordslice {

// Marks the credits window of the menu; it has no fields and no operations of its own.
class CreditsWindow : public engine::Component {};

}  // namespace wordslice
