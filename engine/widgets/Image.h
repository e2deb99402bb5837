#pragma once

#include "engine/resources/Resources.h"
#include "engine/widgets/Graphic.h"

namespace engine {

// A sprite tinted by the colour, or a plain filled rectangle without one.
class Image : public Graphic {
 public:
  SpritePtr sprite;
  float cornerRadius = 0;  // in canvas pixels
  bool preserveAspect = false;
  // An outline drawn just inside the rectangle, following the corners.
  float borderWidth = 0;  // in canvas pixels; 0 draws none
  Color borderColor{0, 0, 0, 1};
};

}  // namespace engine
