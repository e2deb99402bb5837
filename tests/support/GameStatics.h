#pragma once

namespace testing_support {

// Puts every static of the game back to the value it has when the game starts.
void resetGameStatics();

}  // namespace testing_support
