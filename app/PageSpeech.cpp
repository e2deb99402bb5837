/*
 * Finds the word just solved by comparing the board's word list with the copy kept from the
 * previous call, then puts it before the progress text.
 */
#include "app/PageSpeech.h"

#include "app/scenes/NodePaths.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/widgets/Text.h"
#include "game/boardmodel/BoardModel.h"
#include "game/tiles/LetterTiles.h"

namespace wordslice::app {

std::string BoardSpeech::operator()(const engine::World& world) {
  const engine::Node* progress = world.find(paths::kTopBar / "Progress");
  const engine::Node* board = world.find(paths::kBoard);
  const auto* letters = board != nullptr ? board->component<LetterTiles>() : nullptr;
  if (progress == nullptr || !progress->activeInHierarchy() || letters == nullptr) {
    // Forgetting the list makes the next board differ in size from it, so no old word is spoken
    // there.
    words_.clear();
    found_.clear();
    return {};
  }
  const std::vector<std::string>& words = letters->words;
  if (words.size() != words_.size()) {
    found_.clear();  // another level
  } else {
    int changed = 0;
    std::string retired;
    for (std::size_t i = 0; i < words.size(); ++i) {
      if (words[i] == words_[i]) continue;
      ++changed;
      // The board's entry is already the placeholder, so the word itself survives only in the old
      // copy.
      if (words[i] == BoardModel::kPlaceholder) retired = words_[i];
    }
    // {"COW", "HEN"} turning into {placeholder, "HEN"} is one change and gives "COW". With no
    // change found_ stays, so the line keeps its text between finds.
    if (changed == 1 && !retired.empty()) found_ = retired;
    if (changed > 1) found_.clear();  // another level of as many words
  }
  words_ = words;
  const auto* text = progress->component<engine::Text>();
  const std::string line = text != nullptr ? text->text : std::string();
  return found_.empty() ? line : found_ + ". " + line;
}

}  // namespace wordslice::app
