#pragma once

#include <string>

#include "engine/anim/Clip.h"
#include "engine/scene/Component.h"

namespace engine {

// Plays one clip at a time from its library on this node and its
// descendants. Playing a clip applies its first pose at once; the frame loop
// then advances it and fires its events once each, at their times.
class Animation : public Component {
 public:
  ClipLibraryPtr library;

  // Starts `name` from its beginning. A clip that is already playing goes on
  // where it is (stop() first to restart it). An unknown name logs a warning
  // and changes nothing.
  void play(const std::string& name);
  // Stops where it is; the pose stays.
  void stop();
  bool isPlaying() const { return clip_ != nullptr; }
  // The clip playing, or empty.
  const std::string& playing() const;
  float time() const { return time_; }

 protected:
  void advanceAnimation(float deltaSeconds) override;

 private:
  void apply(float t) const;
  void fireEventsUpTo(float t);

  const Clip* clip_ = nullptr;
  float time_ = 0;
  std::size_t nextEvent_ = 0;
  unsigned generation_ = 0;  // bumps on every play/stop, so a handler can restart us
};

}  // namespace engine
