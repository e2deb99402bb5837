/*
 * Logs each SDK call as a line of text and answers from what the test has set, without any
 * network. Events queued by raiseInNextFrame wait until update runs them, whereas the listeners
 * kept here can be called by the test directly.
 */
#include "engine/headless/FakeAdSdk.h"

#include <algorithm>

namespace engine::ads {
namespace {
// A bool arrives here as 1 or 0, so setTesting(true) logs "setTesting 1".
std::string withArg(const char* call, long long arg) {
  return std::string(call) + " " + std::to_string(arg);
}
}  // namespace

void FakeAdSdk::setTesting(bool testing) { calls_.push_back(withArg("setTesting", testing)); }
void FakeAdSdk::muteVideosIfCallsMuted(bool mute) {
  calls_.push_back(withArg("muteVideosIfCallsMuted", mute));
}
void FakeAdSdk::setInterstitialCallbacks(Handle<InterstitialListener> listener) {
  interstitial_ = listener;
  calls_.push_back(listener ? "setInterstitialCallbacks" : "setInterstitialCallbacks null");
}
void FakeAdSdk::setRewardedVideoCallbacks(Handle<RewardedVideoListener> listener) {
  rewarded_ = listener;
  calls_.push_back(listener ? "setRewardedVideoCallbacks" : "setRewardedVideoCallbacks null");
}
void FakeAdSdk::setBannerCallbacks(Handle<BannerListener> listener) {
  banner_ = listener;
  calls_.push_back(listener ? "setBannerCallbacks" : "setBannerCallbacks null");
}
void FakeAdSdk::initialize(const std::string& appKey, int placements, bool consent) {
  appKey_ = appKey;
  calls_.push_back(withArg("initialize", placements) + (consent ? " consent" : ""));
}
bool FakeAdSdk::isLoaded(int placement) {
  calls_.push_back(withArg("isLoaded", placement));
  // A placement the test never set reads as false, and the lookup adds it to the map.
  return loaded_[placement];
}
bool FakeAdSdk::canShow(int placement) {
  calls_.push_back(withArg("canShow", placement));
  return canShow_[placement];
}
bool FakeAdSdk::show(int placement) {
  // Succeeds whatever canShow_ holds, and raises no event itself.
  calls_.push_back(withArg("show", placement));
  return true;
}
void FakeAdSdk::hide(int placement) { calls_.push_back(withArg("hide", placement)); }

void FakeAdSdk::update(double /*now*/) {
  // Swapped out first, so an event that queues another leaves this loop's vector alone; the new
  // one waits for the next update.
  std::vector<std::function<void()>> due;
  due.swap(raised_);
  for (auto& event : due) event();
}

int FakeAdSdk::count(const std::string& call) const {
  // Whole lines are compared: "show 8" matches, "show" alone does not.
  return static_cast<int>(std::count(calls_.begin(), calls_.end(), call));
}

}  // namespace engine::ads
