/*
 * Lays out tappable photos for the level's words and moves the zoom picture between a photo and
 * its enlarged place. build pairs the words held by LetterTiles with the level's pictures, so
 * LetterTiles has to read its words first. A tap on a photo selects it, recolours the borders and
 * sets zoomingIn; stepZoomIn and stepZoomOut then move the window one step per call and drop their
 * flag on arrival. photos_ is indexed by word number, so clear has to run before a new build.
 */
#include "game/tiles/PhotoTiles.h"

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
#include "game/tiles/LetterTiles.h"
#include "game/tiles/TileBorders.h"
#include "game/tiles/TileComponent.h"
#include "game/tiles/TileTemplate.h"

namespace wordslice {
namespace {

// The square of 1e-5 in single precision: closer than this is arrived.
constexpr float kArrived = 9.99999944e-11f;

float squaredDistance(engine::Vec3 a, engine::Vec3 b) {
  const engine::Vec3 d = a - b;
  return d.x * d.x + d.y * d.y + d.z * d.z;
}

engine::Node* nodeOf(const engine::Handle<engine::Image>& image) {
  engine::Image* i = image.get();
  return i != nullptr ? &i->node() : nullptr;
}

}  // namespace

void PhotoTiles::start() { useTileSize(tileTemplate, bigTemplate, smallTemplate); }

void PhotoTiles::build() {
  readPictures();
  // A photo without a word gets no tile.
  letterTiles_ = node().component<LetterTiles>();
  const LetterTiles* text = letterTiles_.get();
  const std::size_t words = text != nullptr ? text->words.size() : 0;
  for (std::size_t w = 0; w < words; ++w) {
    // A word left out of the list takes its picture with it.
    const std::size_t picture = text->pictureOf(w);
    // Places rise with the word number, so once one is past the last picture all later ones are
    // too. With 3 pictures and places {0, 2, 3}, two photos are made.
    if (picture >= pictures_.size()) break;
    addPhoto(static_cast<int>(w), pictures_[picture]);
  }
}

void PhotoTiles::readPictures() {
  pictures_ = services().resources().spritesIn(levelFolder(BoardModel::levelIndex) + "/image");
}

void PhotoTiles::addPhoto(int wordNumber, const engine::SpritePtr& picture) {
  engine::Node* parent = container.get();
  BoardModel* model = board.get();
  if (parent == nullptr || !tileTemplate || model == nullptr) return;
  engine::Node& tile = world().instantiate(tileTemplate, *parent);
  letterTiles_ = node().component<LetterTiles>();
  if (engine::Node* count = tile.find("ImageInside/countWords")) {
    const LetterTiles* text = letterTiles_.get();
    if (auto* label = count->component<engine::Text>(); label != nullptr && text != nullptr) {
      // Counts letters, not bytes, so a letter that takes two bytes in UTF-8 still adds one.
      label->text =
          std::to_string(engine::text::length(text->words[static_cast<std::size_t>(wordNumber)]));
    }
  }
  auto* tileComponent = tile.componentInChildren<TileComponent>();
  if (tileComponent != nullptr) {
    tileComponent->wordNumber = wordNumber;
    if (engine::Image* face = tileComponent->face.get()) face->sprite = picture;
  }
  if (auto* button = tile.componentInChildren<engine::Button>()) {
    button->onClick.add(*this, [this, handle = engine::Handle<engine::Node>(tile),
                                component = engine::Handle<TileComponent>(tileComponent),
                                wordNumber] { onPhotoTapped(handle, component, wordNumber); });
  }
  model->tiles.emplace_back(tile);
  // Appended in word order, because onPhotoTapped compares the index in photos_ with the word
  // number.
  photos_.emplace_back(tile);
}

void PhotoTiles::onPhotoTapped(const engine::Handle<engine::Node>& tile,
                               const engine::Handle<TileComponent>& tileComponent, int word) {
  engine::Node* t = tile.get();
  TileComponent* photo = tileComponent.get();
  if (t == nullptr || photo == nullptr) return;
  const auto lang = LanguageChoice::language();

  if (auto* anim = t->component<engine::Animation>()) anim->play("ImageTile1");
  ClickSound::play();
  BoardModel::selectedPhoto = word;
  if (engine::Image* shown = zoomPicture.get()) {
    engine::Image* face = photo->face.get();
    shown->sprite = face != nullptr ? face->sprite : nullptr;
  }
  // The window is put on top of the tapped photo, so the glide begins there.
  if (engine::Node* window = nodeOf(zoomWindow)) window->setWorldPosition(t->worldPosition());
  progress_.load();
  dialogs_ = node().component<BoardWindows>();
  if (BoardWindows* windows = dialogs_.get()) {
    windows->showWindow(windows->zoomWindow.get(), "BigImageWindowStart");
  }
  if (const BoardModel* model = board.get()) greyBorders(model->tiles);
  const std::vector<int>& hinted = progress_.sliceHintWords[lang];
  // Looked up before photoSelected calls its listeners, so the answer is that of the record loaded
  // for this tap.
  const bool hasHintRecord = std::find(hinted.begin(), hinted.end(), word) != hinted.end();
  photoSelected.invoke(word);
  const engine::Color level = levelBorder();
  // Runs after greyBorders and the listeners, so the tapped photo ends up in the level colour
  // whatever they painted.
  for (std::size_t k = 0; k < photos_.size(); ++k) {
    if (photos_[k].empty()) continue;
    if (auto* c = photos_[k]->componentInChildren<TileComponent>()) {
      if (engine::Image* border = c->border.get()) {
        border->color = static_cast<int>(k) == word ? level : GameTables::kGrayBorder;
      }
    }
  }
  zoomingIn = true;
  tappedPhoto = tile;
  // Kept as a position, so the way back does not depend on the tile still existing.
  returnPosition_ = t->worldPosition();
  if (BoardModel* model = board.get()) {
    if (hasHintRecord) {
      model->hintWord(word);
    } else {
      model->hintActive = false;
    }
  }
}

engine::Vec3 PhotoTiles::motionStep(engine::Vec3 current, engine::Vec3 target, float frameSeconds) {
  // A frame of 0.016 s gives s = 0.16. A target 1 unit away is approached by 0.16; one 0.1 away
  // has q = 0.01, below s * s = 0.0256, and is reached at once without overshooting.
  const float s = 10.0f * frameSeconds;
  const engine::Vec3 d = target - current;
  const float q = d.x * d.x + d.y * d.y + d.z * d.z;
  // Avoids dividing by a zero length below.
  if (q == 0.0f) return target;
  // A negative s could pass the squared test too, so its sign is checked first.
  if (s >= 0.0f && q <= s * s) return target;
  const float length = std::sqrt(q);
  return {current.x + s * (d.x / length), current.y + s * (d.y / length),
          current.z + s * (d.z / length)};
}

void PhotoTiles::stepZoomIn() {
  engine::Node* window = nodeOf(zoomWindow);
  engine::Node* target = nodeOf(zoomTarget);
  if (window == nullptr || target == nullptr) {
    // Without both nodes the glide cannot end by arriving, so the flag is dropped here.
    zoomingIn = false;
    return;
  }
  window->setActive(true);
  const float dt = services().clock().deltaTime();
  window->setWorldPosition(motionStep(window->worldPosition(), target->worldPosition(), dt));
  if (squaredDistance(window->worldPosition(), target->worldPosition()) < kArrived) {
    zoomingIn = false;
  }
}

void PhotoTiles::stepZoomOut() {
  engine::Node* window = nodeOf(zoomWindow);
  if (window == nullptr) {
    zoomingOut = false;
    return;
  }
  const float dt = services().clock().deltaTime();
  window->setWorldPosition(motionStep(window->worldPosition(), returnPosition_, dt));
  // The tile matters only for its animation: the glide goes on without it, and a tile that is
  // already leaving is not given a new one.
  if (engine::Node* tile = tappedPhoto.get()) {
    auto* anim = tile->component<engine::Animation>();
    if (anim != nullptr && !TileComponent::isLeaving(*tile)) anim->play("ImageTile5");
  }
  if (squaredDistance(window->worldPosition(), returnPosition_) < kArrived) zoomingOut = false;
}

void PhotoTiles::clear() {
  // -1 is no word number, so it stands for no photo selected.
  BoardModel::selectedPhoto = -1;
  pictures_.clear();
  photos_.clear();
}

}  // namespace wordslice
