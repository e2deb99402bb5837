#include "game/hints/GetHints.h"

namespace wordslice {

void GetHints::BuySmallHint(int /*solved*/, bool /*notBuy*/) {}

}  // namespace wordslice
