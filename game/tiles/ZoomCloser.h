#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "game/tiles/PhotoTiles.h"

namespace wordslice {

// Ends the zoom: the scene calls closeZoom when the picture is to glide back.
class ZoomCloser : public engine::Component {
 public:
  void closeZoom() {
    if (PhotoTiles* photos = photos_.get()) photos->zoomingOut = true;
  }

 protected:
  void start() override { photos_ = node().component<PhotoTiles>(); }

 private:
  engine::Handle<PhotoTiles> photos_;  // the board's, beside it
};

}  // namespace wordslice
