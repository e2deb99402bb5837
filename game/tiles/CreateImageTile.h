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
class CreateTextTile;
class PrefabComponentTiles;

// The row of photos, one per word with its letter count, and the zoom window
// that a tap on a photo opens.
class CreateImageTile : public engine::Component {
 public:
  engine::Handle<engine::Node> ParentImageTransform;
  engine::Template TileImage;  // in use; the normal size unless the tile size says otherwise
  engine::Template TileImageBIG;
  engine::Template TileImageSmall;
  engine::Handle<engine::Image> BIGImageWindow;        // the travelling picture
  engine::Handle<engine::Image> BIGImageWindowSprite;  // the photo inside it
  engine::Handle<engine::Image> podImage;              // marks the enlarged place
  engine::Handle<BoardModel> board;  // what the board shares, handed in by the scene
  engine::Handle<engine::Node> obj;  // the photo tapped last
  bool imageClickStart = false;      // gliding out to podImage
  bool imageClickEnd = false;        // gliding back to the photo
  // Raised with the word number of a tapped photo, once the borders are grey:
  // the hints end the slice hint in hand and show again what was bought for it.
  engine::Event<int> photoSelected;

  void IMAGECreator();
  void ImageMoveStart();
  void ImageMoveEnd();
  void ClearCreateImage();

  // One step of a glide at 10 world units per second, in single precision.
  static engine::Vec3 MotionStep(engine::Vec3 current, engine::Vec3 target, float frameSeconds);

 protected:
  void start() override;

 private:
  void ReadSprite();
  void ImageInstantiate(int ind, const engine::SpritePtr& im);
  void ImageClick(const engine::Handle<engine::Node>& tile,
                  const engine::Handle<PrefabComponentTiles>& tileComponent, int w);

  // The board's other components, looked up on its node.
  engine::Handle<BoardWindows> windowsPrefab;
  engine::Handle<CreateTextTile> textTile;
  ProgressRecord newsaves;
  std::vector<engine::SpritePtr> Limage;
  std::vector<engine::Handle<engine::Node>> oneColorforImTile;
  engine::Vec3 position;
};

}  // namespace wordslice
