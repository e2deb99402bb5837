#include "app/PageSpeech.h"

#include "app/scenes/NodePaths.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/widgets/Text.h"

namespace wordslice::app {

std::string boardProgressSpoken(const engine::World& world) {
  const engine::Node* progress = world.find(paths::kTopBar / "Progress");
  if (progress == nullptr || !progress->activeInHierarchy()) return {};
  const auto* text = progress->component<engine::Text>();
  return text != nullptr ? text->text : std::string();
}

}  // namespace wordslice::app
