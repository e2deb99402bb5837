#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "game/tiles/CreateImageTile.h"

namespace wordslice {

// Ends the zoom: the scene calls ImageEndAnim when the picture is to glide back.
class ImageSizeAnim : public engine::Component {
 public:
  void ImageEndAnim() {
    if (CreateImageTile* photos = createImage.get()) photos->imageClickEnd = true;
  }

 protected:
  void start() override { createImage = node().component<CreateImageTile>(); }

 private:
  engine::Handle<CreateImageTile> createImage;  // the board's, beside it
};

}  // namespace wordslice
