/*
 * Plays a clip by sampling its tracks onto nodes and calling handlers for its events. play() sets
 * the first pose, then the frame loop's advanceAnimation() moves the time, applies the pose and
 * fires the events passed. Handlers may call play() or stop() in the middle of this, so
 * generation_ is compared after each one to drop work for a clip no longer current.
 */
#include "engine/anim/Animation.h"

#include "engine/platform/Services.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/widgets/Graphic.h"

namespace engine {
namespace {
const std::string kNothing;
}

void Animation::play(const std::string& name) {
  const Clip* clip = library ? library->find(name) : nullptr;
  if (clip == nullptr) {
    services().log().warning("animation clip not found: " + name + " on " + node().name());
    return;
  }
  if (clip_ == clip) return;  // asked again while it plays: let it go on
  clip_ = clip;
  time_ = 0;
  nextEvent_ = 0;
  ++generation_;
  // Only the pose is set here; an event at time 0 fires on the first advance.
  apply(0);
  node().world().noteAnimating();
}

void Animation::stop() {
  clip_ = nullptr;
  ++generation_;
}

const std::string& Animation::playing() const { return clip_ != nullptr ? clip_->name : kNothing; }

void Animation::advanceAnimation(float deltaSeconds) {
  if (clip_ == nullptr) return;
  node().world().noteAnimating();  // it moves on in the next frame too, or it ended in this one
  float t = time_ + deltaSeconds;
  const unsigned playingNow = generation_;
  // A looping clip of length 0 would never leave the loop below, so it takes the one-shot path and
  // ends.
  if (clip_->loop && clip_->length > 0) {
    while (t >= clip_->length) {
      // Fires what is left of this round before wrapping. With length 1, time 0.9 and a step of
      // 0.3, events up to 1 fire, t becomes 0.2, and events up to 0.2 follow from the start of the
      // list.
      fireEventsUpTo(clip_->length);
      // The handler's play() has already reset the time, so storing t would spoil the new clip.
      if (generation_ != playingNow) return;
      t -= clip_->length;
      nextEvent_ = 0;
    }
    time_ = t;
    apply(t);
    fireEventsUpTo(t);
    return;
  }
  const bool ends = t >= clip_->length;
  if (ends) t = clip_->length;
  time_ = t;
  apply(t);
  fireEventsUpTo(t);
  // Cleared after the last events, and only if no handler has changed the clip.
  if (ends && generation_ == playingNow) clip_ = nullptr;
}

void Animation::fireEventsUpTo(float t) {
  const unsigned playingNow = generation_;
  while (clip_ != nullptr && nextEvent_ < clip_->events.size() &&
         clip_->events[nextEvent_].time <= t) {
    // Copied and stepped past before the call, as the handler may replace clip_ and reset
    // nextEvent_.
    const std::string handler = clip_->events[nextEvent_++].handler;
    if (!node().fireClipEvent(handler)) {
      services().log().warning("no handler for clip event " + handler + " on " + node().name());
    }
    if (generation_ != playingNow) return;  // the handler played or stopped a clip
  }
}

// Needs a current clip. A track whose target is not found is skipped without a warning.
void Animation::apply(float t) const {
  for (const Track& track : clip_->tracks) {
    Node* target = node().find(track.target);
    if (target == nullptr) continue;
    const auto v = track.sample(t);
    switch (track.property) {
      case TrackProperty::Position:
        target->setAnimationOffset({v[0], v[1], 0});
        break;
      case TrackProperty::Scale:
        target->setScale({v[0], v[1]});
        break;
      case TrackProperty::Opacity:
        target->setOpacity(v[0]);
        break;
      case TrackProperty::Color:
        if (auto* g = target->component<Graphic>()) g->color = {v[0], v[1], v[2], v[3]};
        break;
      case TrackProperty::Active:
        target->setActive(v[0] > 0.5f);
        break;
    }
  }
}

}  // namespace engine
