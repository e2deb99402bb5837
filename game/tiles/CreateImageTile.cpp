/*
 * Builds the picture tiles of a level and moves the zoom window between a tapped tile and its
 * place on the board. IMAGECreator reads the pictures and makes the tiles in word order, so an
 * index into oneColorforImTile is also the word's index. ImageClick selects the word, puts the
 * window on the tile and raises imageClickStart. ImageMoveStart then carries the window to
 * podImage one step per call, and ImageMoveEnd carries it back to the stored position; each clears
 * its own flag on arrival.
 */
#include "game/tiles/CreateImageTile.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/platform/Services.h"
#include "engine/scene/World.h"
#include "engine/text/Utf8.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "game/boardmodel/BoardModel.h"
#include "game/common/SceneTools.h"
#include "game/lang/GameTables.h"
#include "game/levelpack/LevelPack.h"
#include "game/scenes/BoardWindows.h"
#include "game/scenes/ClickSound.h"
#include "game/scenes/LanguageChoice.h"
#include "game/tiles/CreateTextTile.h"
#include "game/tiles/PrefabComponentTiles.h"
#include "game/tiles/TileBorders.h"
#include "game/tiles/TileTemplate.h"

namespace wordslice {
namespace {

// The square of 1e-5 in single precision: closer than this is arrived.
constexpr float kArrived = 9.99999944e-11f;

float squaredDistance(engine::Vec3 a, engine::Vec3 b) {
  const engine::Vec3 d = a - b;
  return d.x * d.x + d.y * d.y + d.z * d.z;
}

// Null when the handle yields no image, which the callers test before they move anything.
engine::Node* nodeOf(const engine::Handle<engine::Image>& image) {
  engine::Image* i = image.get();
  return i != nullptr ? &i->node() : nullptr;
}

}  // namespace

void CreateImageTile::start() { useTileSize(TileImage, TileImageBIG, TileImageSmall); }

void CreateImageTile::IMAGECreator() {
  ReadSprite();
  // A photo without a word gets no tile.
  textTile = node().component<CreateTextTile>();
  const CreateTextTile* text = textTile.get();
  const std::size_t words = text != nullptr ? text->Lname.size() : 0;
  for (std::size_t ind = 0; ind < words; ++ind) {
    // A word left out of the list takes its picture with it.
    const std::size_t picture = text->pictureOf(ind);
    // Ends the whole loop, not just this word: with 4 pictures, a picture number of 4 leaves this
    // word and all later ones without tiles.
    if (picture >= Limage.size()) break;
    ImageInstantiate(static_cast<int>(ind), Limage[picture]);
  }
}

void CreateImageTile::ReadSprite() {
  // The folder follows the static level index, which has to be set before IMAGECreator runs.
  Limage = services().resources().spritesIn(levelFolder(BoardModel::indexT) + "/image");
}

void CreateImageTile::ImageInstantiate(int ind, const engine::SpritePtr& im) {
  engine::Node* parent = ParentImageTransform.get();
  BoardModel* model = board.get();
  // Checked before anything is created, so a tile never exists without being entered in the
  // board's list.
  if (parent == nullptr || !TileImage || model == nullptr) return;
  engine::Node& tile = world().instantiate(TileImage, *parent);
  textTile = node().component<CreateTextTile>();
  if (engine::Node* count = tile.find("ImageInside/countWords")) {
    const CreateTextTile* text = textTile.get();
    if (auto* label = count->component<engine::Text>(); label != nullptr && text != nullptr) {
      // The text length is taken because size() would count bytes: дом has 3 letters but 6 bytes
      // in UTF-8.
      label->text =
          std::to_string(engine::text::length(text->Lname[static_cast<std::size_t>(ind)]));
    }
  }
  auto* tileComponent = tile.componentInChildren<PrefabComponentTiles>();
  if (tileComponent != nullptr) {
    tileComponent->indexbutton = ind;
    if (engine::Image* face = tileComponent->image.get()) face->sprite = im;
  }
  if (auto* button = tile.componentInChildren<engine::Button>()) {
    // The listener keeps handles instead of pointers, so ImageClick can test whether the tile
    // still exists; ind is copied as its word index.
    button->onClick.add(*this, [this, handle = engine::Handle<engine::Node>(tile),
                                component = engine::Handle<PrefabComponentTiles>(tileComponent),
                                ind] { ImageClick(handle, component, ind); });
  }
  model->TilesContainer.emplace_back(tile);
  oneColorforImTile.emplace_back(tile);
}

void CreateImageTile::ImageClick(const engine::Handle<engine::Node>& tile,
                                 const engine::Handle<PrefabComponentTiles>& tileComponent, int w) {
  engine::Node* t = tile.get();
  PrefabComponentTiles* photo = tileComponent.get();
  if (t == nullptr || photo == nullptr) return;
  const auto lang = LanguageChoice::language();

  if (auto* anim = t->component<engine::Animation>()) anim->play("ImageTile1");
  ClickSound::play();
  BoardModel::imIndex = w;
  if (engine::Image* shown = BIGImageWindowSprite.get()) {
    engine::Image* face = photo->image.get();
    shown->sprite = face != nullptr ? face->sprite : nullptr;
  }
  // The window starts on the tile, so the motion to podImage sets out from there.
  if (engine::Node* window = nodeOf(BIGImageWindow)) window->setWorldPosition(t->worldPosition());
  newsaves.load();
  windowsPrefab = node().component<BoardWindows>();
  if (BoardWindows* windows = windowsPrefab.get()) {
    windows->showWindow(windows->zoomWindow.get(), "BigImageWindowStart");
  }
  if (const BoardModel* model = board.get()) greyBorders(model->TilesContainer);
  const std::vector<int>& hinted = newsaves.sliceHintWords[lang];
  const bool hasHintRecord = std::find(hinted.begin(), hinted.end(), w) != hinted.end();
  photoSelected.invoke(w);
  const engine::Color level = levelBorder();
  // With w at 2 among five tiles, tile 2 gets the level colour and the others turn grey. Empty
  // handles are skipped but keep their places, so k still matches the word index.
  for (std::size_t k = 0; k < oneColorforImTile.size(); ++k) {
    if (oneColorforImTile[k].empty()) continue;
    if (auto* c = oneColorforImTile[k]->componentInChildren<PrefabComponentTiles>()) {
      if (engine::Image* border = c->imBorder.get()) {
        border->color = static_cast<int>(k) == w ? level : GameTables::kGrayBorder;
      }
    }
  }
  imageClickStart = true;
  obj = tile;
  // Kept as the goal of ImageMoveEnd, which then needs no living tile to find the way back.
  position = t->worldPosition();
  if (BoardModel* model = board.get()) {
    // A word with a slice hint on record goes back to the model as hinted; for any other the flag
    // left by an earlier word is cleared.
    if (hasHintRecord) {
      model->hintWord(w);
    } else {
      model->usedHint = false;
    }
  }
}

// Moves c towards t at 10 units a second without overshooting. A frame of 0.02 s gives a step of
// 0.2: a target 1 away is approached by 0.2, one 0.15 away is returned itself.
engine::Vec3 CreateImageTile::MotionStep(engine::Vec3 c, engine::Vec3 t, float frameSeconds) {
  const float s = 10.0f * frameSeconds;
  const engine::Vec3 d = t - c;
  const float q = d.x * d.x + d.y * d.y + d.z * d.z;
  // Equal points must leave here, since with a negative step they would reach the division by a
  // length of 0.
  if (q == 0.0f) return t;
  if (s >= 0.0f && q <= s * s) return t;
  const float length = std::sqrt(q);
  return {c.x + s * (d.x / length), c.y + s * (d.y / length), c.z + s * (d.z / length)};
}

void CreateImageTile::ImageMoveStart() {
  engine::Node* window = nodeOf(BIGImageWindow);
  engine::Node* target = nodeOf(podImage);
  // With either end absent the flag is dropped, so the motion counts as finished.
  if (window == nullptr || target == nullptr) {
    imageClickStart = false;
    return;
  }
  window->setActive(true);
  const float dt = services().clock().deltaTime();
  window->setWorldPosition(MotionStep(window->worldPosition(), target->worldPosition(), dt));
  // MotionStep returns the target itself once it is in reach, so this holds in that same call; the
  // tolerance absorbs rounding in the stored position.
  if (squaredDistance(window->worldPosition(), target->worldPosition()) < kArrived) {
    imageClickStart = false;
  }
}

void CreateImageTile::ImageMoveEnd() {
  engine::Node* window = nodeOf(BIGImageWindow);
  if (window == nullptr) {
    imageClickEnd = false;
    return;
  }
  const float dt = services().clock().deltaTime();
  window->setWorldPosition(MotionStep(window->worldPosition(), position, dt));
  if (engine::Node* tile = obj.get()) {
    auto* anim = tile->component<engine::Animation>();
    // A tile that is already leaving keeps its own clip.
    if (anim != nullptr && !PrefabComponentTiles::Leaving(*tile)) anim->play("ImageTile5");
  }
  if (squaredDistance(window->worldPosition(), position) < kArrived) imageClickEnd = false;
}

// Forgets the selected word and the tile list without destroying any tile. If the list were kept,
// the next level's tiles would be appended after the old ones and their places would no longer
// match the word indices.
void CreateImageTile::ClearCreateImage() {
  BoardModel::imIndex = -1;
  Limage.clear();
  oneColorforImTile.clear();
}

}  // namespace wordslice
