#pragma once

#include <string>

#include "engine/widgets/Graphic.h"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

// A text label. Wrapping breaks lines at the rectangle's width; line feeds
// always break.
class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }

  std::string text;
  float fontSize = 48;  // in canvas pixels
  bool bold = false;
  HAlign hAlign = HAlign::Center;
  VAlign vAlign = VAlign::Middle;
  bool wrap = true;
};

}  // namespace engine
