/*
 * Drives the real game's board for tests. Starting a game builds a fresh harness and writes a save
 * with a language chosen; enterGame() then loads the scene that holds the board, and openLevel()
 * picks a level on it. The accessors look the board's node up by path on every call, so they need
 * that scene loaded first. Letter tiles and photos come from one list in the board's model.
 * writePack() stands apart: it writes a level folder that a game can be started on in place of the
 * fixture pack.
 */
#include "tests/support/BoardFixture.h"

#include <filesystem>
#include <fstream>

#include "app/scenes/NodePaths.h"
#include "engine/scene/World.h"
#include "engine/widgets/Text.h"
#include "game/boardmodel/BoardModel.h"
#include "game/lang/GameTables.h"
#include "game/scenes/LanguageChoice.h"

namespace paths = wordslice::app::paths;

namespace board_test {

using namespace wordslice;

BoardTest::BoardTest(const std::string& data, const std::string& levels, Ads ads) {
  startGame(data, levels, ads);
}

void BoardTest::startGame(const std::string& data, const std::string& levels, Ads ads) {
  // The old game goes before the new one is built. Assignment alone would keep it alive during the
  // new start-up, with both working on the same statics.
  game.reset();
  game = std::make_unique<testing_support::GameHarness>(data, levels, ads);
  // Loaded before it is changed, so that a restart on the same directory keeps the progress saved
  // there and only the language is overwritten.
  ProgressRecord record;
  record.load();  // keeps the defaults when there is no file yet
  record.chosenLanguage = LanguageChoice::languageIndex;
  record.save();
}

void BoardTest::enterGame() { game->load(app::kGameScene); }

void BoardTest::openLevel(int level) {
  // The board's openLevel() takes no argument: the level reaches it through statics, so both are
  // set before the call.
  GameTables::levelIndex = level;
  BoardModel::levelIndex = level;
  board().openLevel();
  game->app().runFrames(1);
}

BoardController& BoardTest::board() {
  return *game->find(paths::kBoard)->component<BoardController>();
}
LetterTiles& BoardTest::letters() { return *game->find(paths::kBoard)->component<LetterTiles>(); }
PhotoTiles& BoardTest::photos() { return *game->find(paths::kBoard)->component<PhotoTiles>(); }
engine::Node& BoardTest::grid() { return *board().tileGrid; }

std::vector<engine::Node*> BoardTest::tilesOf(int word) {
  std::vector<engine::Node*> tiles;
  for (const auto& tile : board().model.tiles) {
    auto* c = tile->componentInChildren<TileComponent>();
    // A photo can carry the same word number as the letters; the parent tells them apart, the grid
    // for letters and anything else for photos.
    if (c->wordNumber == word && tile->parent() == &grid()) tiles.push_back(tile.get());
  }
  return tiles;
}

// Gives the first match in the model's order, or null when there is none; badgeOf() follows the
// pointer unchecked.
engine::Node* BoardTest::photoOf(int word) {
  for (const auto& tile : board().model.tiles) {
    auto* c = tile->componentInChildren<TileComponent>();
    if (c->wordNumber == word && tile->parent() != &grid()) return tile.get();
  }
  return nullptr;
}

std::string BoardTest::labelOf(engine::Node* tile) const {
  return tile->componentInChildren<engine::Text>()->text;
}

std::string BoardTest::badgeOf(engine::Node* photo) const {
  return photo->find("ImageInside/countWords")->component<engine::Text>()->text;
}

void BoardTest::tapAll(const std::vector<engine::Node*>& tiles) {
  // EXPECT and not ASSERT, so that a failed tap is reported with its tile's text and the rest are
  // still tapped.
  for (engine::Node* tile : tiles) EXPECT_TRUE(game->app().tap(*tile)) << labelOf(tile);
}

std::string BoardTest::field() { return letters().wordField->text; }

ProgressRecord BoardTest::stored() const {
  ProgressRecord record;
  record.load();
  return record;
}

bool BoardTest::active(std::string_view path) {
  engine::Node* n = game->find(path);
  // A path that finds no node counts as inactive, just like a hidden node.
  return n != nullptr && n->activeInHierarchy();
}

void writePack(const std::string& folder, const std::vector<std::string>& englishWords,
               int pictures) {
  namespace fs = std::filesystem;
  const fs::path level = fs::path(folder) / "level_0";
  fs::create_directories(level / "text");
  fs::create_directories(level / "image");
  std::ofstream words(level / "text" / "words.txt", std::ios::binary);
  words << "# a test level\n";
  for (const std::string& w : englishWords) {
    // One line per key with the same word: "cat" gives e:cat, f:cat and so on to i:cat.
    for (const char* key : {"e:", "f:", "r:", "s:", "p:", "g:", "i:"}) words << key << w << "\n";
  }
  const int count = pictures < 0 ? static_cast<int>(englishWords.size()) : pictures;
  const auto from = fs::path(testing_support::fixtureLevels()) / "level_0" / "image" / "01.png";
  for (int i = 0; i < count; ++i) {
    // Names count from 1 and have at least two digits: i = 8 gives 09.png, i = 9 gives 10.png.
    const std::string name = (i < 9 ? "0" : "") + std::to_string(i + 1) + ".png";
    fs::copy_file(from, level / "image" / name, fs::copy_options::overwrite_existing);
  }
}

}  // namespace board_test
