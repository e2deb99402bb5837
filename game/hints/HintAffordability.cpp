/*
 * Keeps the scene's colours from awake and recolours from those on each balance, so repeated
 * dimming never compounds.
 */
#include "game/hints/HintAffordability.h"

namespace wordslice {
namespace {

engine::Color mixed(engine::Color c, engine::Color towards, float amount) {
  const auto mix = [amount](float a, float b) { return a + (b - a) * amount; };
  // With amount 0.6, a channel of 1 mixed towards 0.75 gives 0.85; alpha stays that of c.
  return {mix(c.r, towards.r), mix(c.g, towards.g), mix(c.b, towards.b), c.a};
}

}  // namespace

void HintAffordability::awake() {
  plain_.clear();
  for (const PricedHint& hint : hints) {
    for (const auto& graphic : hint.dimmed) {
      // A missing graphic still fills a slot, because showBalance finds colours by position alone;
      // hints must keep its shape after this.
      plain_.push_back(graphic.get() != nullptr ? graphic->color : engine::Color{});
    }
    plain_.push_back(hint.priceLabel.get() != nullptr ? hint.priceLabel->color : engine::Color{});
  }
}

void HintAffordability::showBalance(int coins) {
  std::size_t k = 0;
  for (const PricedHint& hint : hints) {
    // A balance equal to the price is enough: at price 50, 50 coins stay plain and 49 dim.
    const bool dim = hint.price > coins;
    for (const auto& graphic : hint.dimmed) {
      const engine::Color plain = plain_.at(k++);
      if (engine::Graphic* g = graphic.get())
        g->color = dim ? mixed(plain, dimTowards, dimming) : plain;
    }
    const engine::Color plain = plain_.at(k++);
    if (engine::Text* label = hint.priceLabel.get()) label->color = dim ? warningColor : plain;
  }
}

}  // namespace wordslice
