#pragma once

#include <string>
#include <vector>

namespace engine {
class World;
}

namespace wordslice::app {

// What a screen reader is told of the board beside the scene's name: its
// progress line ("solved 3 of 20", in the player's language), after the word
// just found ("COW. solved 3 of 20"); empty off the board. Called after each
// frame, it sees a word found as the one entry of the board's word list that
// became the placeholder since the frame before.
class BoardSpeech {
 public:
  std::string operator()(const engine::World& world);

 private:
  std::vector<std::string> words_;  // the board's word list a frame ago
  std::string found_;               // the word found last on this board
};

}  // namespace wordslice::app
