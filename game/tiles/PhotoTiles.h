#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Image.h"
#include "game/boardmodel/BoardModel.h"
#include "game/persistence/ProgressRecord.h"

namespace wordslice {

class BoardWindows;
class LetterTiles;
class TileComponent;

// The row of photos, one per word with its letter count, and the zoom window
// that a tap on a photo opens.
class PhotoTiles : public engine::Component {
 public:
  engine::Handle<engine::Node> container;
  engine::Template tileTemplate;  // in use; the normal size unless the tile size says otherwise
  engine::Template bigTemplate;
  engine::Template smallTemplate;
  engine::Handle<engine::Image> zoomWindow;   // the travelling picture
  engine::Handle<engine::Image> zoomPicture;  // the photo inside it
  engine::Handle<engine::Image> zoomTarget;   // marks the enlarged place
  engine::Handle<BoardModel> board;           // what the board shares, handed in by the scene
  engine::Handle<engine::Node> tappedPhoto;   // the photo tapped last
  bool zoomingIn = false;                     // gliding out to zoomTarget
  bool zoomingOut = false;                    // gliding back to the photo
  // Raised with the word number of a tapped photo, once the borders are grey:
  // the hints end the slice hint in hand and show again what was bought for it.
  engine::Event<int> photoSelected;

  void build();
  void stepZoomIn();
  void stepZoomOut();
  void clear();

  // One step of a glide at 10 world units per second, in single precision.
  static engine::Vec3 motionStep(engine::Vec3 current, engine::Vec3 target, float frameSeconds);

 protected:
  void start() override;

 private:
  void readPictures();
  void addPhoto(int wordNumber, const engine::SpritePtr& picture);
  void onPhotoTapped(const engine::Handle<engine::Node>& tile,
                     const engine::Handle<TileComponent>& tileComponent, int word);

  // The board's other components, looked up on its node.
  engine::Handle<BoardWindows> dialogs_;
  engine::Handle<LetterTiles> letterTiles_;
  ProgressRecord progress_;
  std::vector<engine::SpritePtr> pictures_;
  std::vector<engine::Handle<engine::Node>> photos_;
  engine::Vec3 returnPosition_;
};

}  // namespace wordslice
