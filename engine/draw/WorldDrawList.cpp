// The world's draw list: the World members that belong to the draw layer.
// The world owns the two lists as a FrameOutput and builds them in its draw
// phase without knowing what they hold; they are handed the services' text
// measure as it is at that moment (a backend may set its own at any time).
#include <utility>

#include "engine/draw/DrawList.h"
#include "engine/platform/Services.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// This frame's list and the one before it, to tell whether this one shows
// anything new.
class DrawLists final : public FrameOutput {
 public:
  bool build(const World& world) override {
    std::swap(current, previous);
    Services& services = world.services();
    current.build(world, services.textMeasure(), services.textMeasureVersion());
    return current.commands() != previous.commands();
  }
  DrawList current;
  DrawList previous;
};

const DrawList kNoDrawList;

}  // namespace

void World::setDrawListWanted(bool wanted) {
  if (wanted && drawLists_ == nullptr) drawLists_ = std::make_unique<DrawLists>();
  drawListWanted_ = wanted;
}

const DrawList& World::drawList() const {
  return drawLists_ ? static_cast<const DrawLists&>(*drawLists_).current : kNoDrawList;
}

void World::buildDrawList() {
  if (drawLists_ == nullptr) drawLists_ = std::make_unique<DrawLists>();
  drawChanged_ = drawLists_->build(*this);
}

}  // namespace engine
