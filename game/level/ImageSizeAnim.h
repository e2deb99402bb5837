#pragma once

#include "engine/scene/Component.h"
#include "game/level/CreateImageTile.h"

namespace wordslice {

// Ends the zoom: the scene calls ImageEndAnim when the picture is to glide back.
class ImageSizeAnim : public engine::Component {
 public:
  void ImageEndAnim() {
    if (createImage != nullptr) createImage->imageClickEnd = true;
  }

 protected:
  void start() override { createImage = node().component<CreateImageTile>(); }

 private:
  CreateImageTile* createImage = nullptr;
};

}  // namespace wordslice
