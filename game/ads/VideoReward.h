#pragma once

#include "engine/platform/AdSdk.h"

namespace wordslice {

// The coins a rewarded video watched to its end pays.
inline constexpr int kVideoReward = 25;

// Pays the reward into the save file: the balance in the file plus 25.
void payVideoReward();

// Hears a rewarded video whose ads manager has gone (the player left the
// game scene while it played): a video watched to its end still pays its
// coins into the save file, wherever the player is. Once the video closes it
// lets go of the network. It lives for the whole run.
engine::Handle<engine::ads::RewardedVideoListener> rewardAfterTheScene();

}  // namespace wordslice
