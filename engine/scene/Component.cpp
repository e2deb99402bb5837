/*
 * Ties a component to its node's world: a change of its enabled state is reported there, and its
 * routines go to the world's scheduler under its address.
 */
#include "engine/scene/Component.h"

#include "engine/platform/Services.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace engine {

Component::~Component() {
  // A routine left behind would resume with a dangling component. The node and its world must
  // still be alive here.
  if (node_ != nullptr) node_->world().scheduler().cancel(this);
}

// The world walks its components again: one that was off may now start.
void Component::setEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  if (node_ != nullptr) node_->world().treeChanged();
}

World& Component::world() const { return node_->world(); }

Services& Component::services() const { return node_->world().services(); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && node_ != nullptr && !node_->destroyPending() && node_->activeInHierarchy();
}

void Component::startRoutine(Routine routine) {
  // The routine has already run to its first wait, which is timed from this moment.
  Clock& clock = services().clock();
  world().scheduler().add(std::move(routine), this, clock.now(), clock.frameCount());
}

void Component::stopAllRoutines() { world().scheduler().cancel(this); }

}  // namespace engine
