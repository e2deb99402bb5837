#pragma once

namespace engine {

class World;

// What the world makes for a renderer in its draw phase, owned by the world
// but built by a layer above it (the draw list, engine/draw/).
class FrameOutput {
 public:
  virtual ~FrameOutput() = default;
  // Builds this frame's output: true if it differs from the last frame's.
  virtual bool build(const World& world) = 0;
};

}  // namespace engine
