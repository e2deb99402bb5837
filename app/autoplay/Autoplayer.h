#pragma once

#include <cstdint>
#include <random>

#include "engine/core/Handle.h"

namespace engine {
class Node;
class World;
}  // namespace engine

namespace wordslice::app {

// A built-in player for demos and soak tests. Called once a frame, it looks
// at the scene and taps one thing: a language, Play, the current level,
// the next slice of a word; now and then a wrong tile (taken back at once),
// a photo, a hint or a shuffle; and it closes whatever window is open. It
// goes on until every level of the language is finished.
class Autoplayer {
 public:
  struct Options {
    int language = 0;       // the language button it chooses
    int framesPerTap = 6;   // a player's pace
    double detours = 0.08;  // the chance of a wrong tile, a photo, a hint or a shuffle
    std::uint64_t seed = 1;
  };

  explicit Autoplayer(Options options) : options_(options), random_(options.seed) {}

  // One frame of play. False once there is nothing left to play.
  bool step(engine::World& world);
  int levelsFinished() const { return levelsFinished_; }
  int wordsSolved() const { return wordsSolved_; }

 private:
  bool play(engine::World& world);
  bool playBoard(engine::World& world);
  bool closeWindows(engine::World& world);
  bool tap(engine::World& world, engine::Node* node);
  bool chance() { return std::uniform_real_distribution<double>(0, 1)(random_) < options_.detours; }

  Options options_;
  std::mt19937_64 random_;
  int wait_ = 0;
  int levelsFinished_ = 0;
  int wordsSolved_ = 0;
  int lastSolvedCount_ = -1;
  engine::Handle<engine::Node> undo_;  // a wrong tile to take back
  bool done_ = false;
};

}  // namespace wordslice::app
