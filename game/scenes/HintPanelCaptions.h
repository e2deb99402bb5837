#pragma once

#include <array>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Text.h"

namespace wordslice {

// The hint panel's captions and prices.
class HintPanelCaptions : public engine::Component {
 public:
  engine::Handle<engine::Text> title;
  std::array<engine::Handle<engine::Text>, 3> bigCaptions;    // slice hint, word hint, shuffle
  std::array<engine::Handle<engine::Text>, 3> smallCaptions;  // the same order
  std::vector<engine::Handle<engine::Text>> prices;           // slice-hint price, word-hint price
  engine::Handle<engine::Text> freeCaption;

 protected:
  void start() override;
};

}  // namespace wordslice
