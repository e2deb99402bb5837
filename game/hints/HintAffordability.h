#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Text.h"

namespace wordslice {

// Which hints the coins pay for, shown on their buttons: a hint whose price
// is above the balance is drawn dimmed, with its price in the warning colour,
// and plain again once the balance covers it. Only the look changes: a tap
// still goes to the hint, which refuses it as before. The board tells it the
// balance each time it shows the coins.
class HintAffordability : public engine::Component {
 public:
  struct PricedHint {
    int price = 0;
    // What dims: the button's face and what is drawn in its colour.
    std::vector<engine::Handle<engine::Graphic>> dimmed;
    engine::Handle<engine::Text> priceLabel;
  };
  std::vector<PricedHint> hints;                     // the free shuffle has none
  engine::Color dimTowards{0.75f, 0.75f, 0.78f, 1};  // a dimmed colour is mixed with it
  float dimming = 0.6f;                              // how far towards it
  engine::Color warningColor{1, 0.32f, 0, 1};

  void showBalance(int coins);

 protected:
  void awake() override;

 private:
  // The colours as the scene made them, in the order of hints: each hint's
  // dimmed graphics, then its price.
  std::vector<engine::Color> plain_;
};

}  // namespace wordslice
