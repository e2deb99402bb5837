#pragma once

#include <array>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Text.h"

namespace wordslice {

// The hint panel's captions and prices.
class NIntsandPurchasesTranslate : public engine::Component {
 public:
  engine::Handle<engine::Text> hinttext;
  std::array<engine::Handle<engine::Text>, 3> bigtext;    // slice hint, word hint, shuffle
  std::array<engine::Handle<engine::Text>, 3> smalltext;  // the same order
  std::vector<engine::Handle<engine::Text>> count;        // slice-hint price, word-hint price
  engine::Handle<engine::Text> freetext;

 protected:
  void start() override;
};

}  // namespace wordslice
