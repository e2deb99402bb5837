/*
 * Computes animated values from keyframes and stores clips by name. A track finds the two keys
 * around a time, shapes the progress between them with the earlier key's ease, and blends their
 * four values. The library sorts a clip's events as it is added.
 */
#include "engine/anim/Clip.h"

#include <algorithm>

namespace engine {

float applyEase(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::OutCubic:
      return 1 - (1 - t) * (1 - t) * (1 - t);
    // Runs past 1 before settling: t = 0.5 gives about 1.09.
    case Ease::OutBack: {
      constexpr float kOvershoot = 1.70158f;
      constexpr float kOvershootPlusOne = kOvershoot + 1;
      const float u = t - 1;
      return 1 + kOvershootPlusOne * u * u * u + kOvershoot * u * u;
    }
    case Ease::Step:
      return t < 1 ? 0.0f : 1.0f;
  }
  return t;
}

std::array<float, 4> Track::sample(float time) const {
  if (keys.empty()) return {};
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The two early returns ensure a key on both sides. With keys at 1 and 3, time 1.5 gives raw
  // 0.25, which InQuad turns into 0.0625.
  const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  const float span = b.time - a.time;
  const float raw = span > 0 ? (time - a.time) / span : 1.0f;
  const float t = property == TrackProperty::Active ? 0.0f : applyEase(a.ease, raw);
  std::array<float, 4> v{};
  for (std::size_t i = 0; i < v.size(); ++i) v[i] = a.value[i] + (b.value[i] - a.value[i]) * t;
  return v;
}

void ClipLibrary::add(Clip clip) {
  // A stable sort keeps events with equal times in their given order.
  std::stable_sort(clip.events.begin(), clip.events.end(),
                   [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
  std::string name = clip.name;
  // A clip with the same name is replaced.
  clips_[std::move(name)] = std::move(clip);
}

const Clip* ClipLibrary::find(const std::string& name) const {
  const auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : &it->second;
}

}  // namespace engine
