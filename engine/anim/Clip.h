#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// How a keyframe eases into the next one.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, OutBack, Step };

float applyEase(Ease ease, float t);

// What a track drives on its target node.
enum class TrackProperty {
  Position,  // the node's animation offset (x, y) in canvas pixels
  Scale,     // the node's scale (x, y)
  Opacity,   // the node's opacity (value 0)
  Color,     // the colour (r, g, b, a) of the first graphic on the node
  Active,    // the node's active flag (value 0 > 0.5), never interpolated
};

struct Keyframe {
  float time = 0;
  std::array<float, 4> value{};
  Ease ease = Ease::Linear;  // towards the next keyframe
};

struct Track {
  std::string target;  // child path from the animated node; empty for the node itself
  TrackProperty property = TrackProperty::Position;
  std::vector<Keyframe> keys;  // ordered by time

  std::array<float, 4> sample(float time) const;
};

// A clip event calls the handler of that name registered on the animated node.
struct ClipEvent {
  float time = 0;
  std::string handler;
};

struct Clip {
  std::string name;
  float length = 0;
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<ClipEvent> events;  // ordered by time
};

// Clips by name; templates and scenes share one library.
class ClipLibrary {
 public:
  void add(Clip clip);
  const Clip* find(const std::string& name) const;

 private:
  std::map<std::string, Clip, std::less<>> clips_;
};

using ClipLibraryPtr = std::shared_ptr<const ClipLibrary>;

}  // namespace engine
