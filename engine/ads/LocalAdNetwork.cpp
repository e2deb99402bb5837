/*
 * Simulates ad loading, showing and closing against the clock passed to update(), and builds the
 * ads as root nodes in the scene. Each slot moves from waiting to loaded in update(), to showing
 * in show(), and back to waiting in hide(). Listener calls are queued with later() and run at the
 * end of update(), so a listener is not called from inside show() or close(). Times are taken from
 * now_, which holds the moment of the latest update() rather than that of the call.
 */
#include "engine/ads/LocalAdNetwork.h"

#include <cmath>

#include "engine/platform/Services.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/widgets/Anchor.h"
#include "engine/widgets/Builders.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Modal.h"
#include "engine/widgets/Text.h"

namespace engine::ads {
namespace {

constexpr float kBannerHeight = kBannerStripHeight;
const Color kAdBackground{0.16f, 0.14f, 0.24f, 1};
const Color kAdShade{0.05f, 0.04f, 0.1f, 0.92f};
const Color kAdAccent{0.97f, 0.63f, 0.03f, 1};
const Color kWhite{1, 1, 1, 1};

}  // namespace

// Matches exactly one placement value; anything else gives null, which the public calls turn into
// false or no action.
LocalAdNetwork::Slot* LocalAdNetwork::slot(int placement) {
  switch (placement) {
    case Banner:
      return &slots_[kBannerSlot];
    case Interstitial:
      return &slots_[kInterstitialSlot];
    case RewardedVideo:
      return &slots_[kVideoSlot];
    default:
      return nullptr;
  }
}

// With the latest update at 10 s and loadSeconds at 3, the slot becomes ready at 13 s.
void LocalAdNetwork::scheduleLoad(Slot& s) {
  s.loaded = false;
  s.readyAt = now_ + config_.loadSeconds;
}

void LocalAdNetwork::initialize(const std::string& /*appKey*/, int placements, bool /*consent*/) {
  Slot* s = slot(placements);
  // A repeated call is ignored, so it can't throw away an ad that is loaded or on screen.
  if (s == nullptr || s->initialised) return;
  s->initialised = true;
  scheduleLoad(*s);
}

bool LocalAdNetwork::isLoaded(int placement) {
  const Slot* s = slot(placement);
  return s != nullptr && s->loaded;
}

bool LocalAdNetwork::canShow(int placement) {
  const Slot* s = slot(placement);
  if (s == nullptr || !s->loaded || s->showing) return false;
  // A full-screen ad never covers another one.
  return placement == Banner || (!slots_[kInterstitialSlot].showing && !slots_[kVideoSlot].showing);
}

bool LocalAdNetwork::show(int placement) {
  Slot* s = slot(placement);
  if (s == nullptr || !canShow(placement)) return false;
  // The slot is marked as showing and the overlay built before returning; just the listener's call
  // waits for update().
  s->showing = true;
  s->loaded = false;  // a shown ad loads again afterwards
  s->overlay = makeOverlay(placement);
  if (placement == Banner) {
    later([this] {
      // The handle is tested when the event runs, because the listener may be destroyed while the
      // event waits.
      if (banner_) banner_->onBannerShown();
    });
  } else if (placement == Interstitial) {
    later([this] {
      if (interstitial_) interstitial_->onInterstitialShown();
    });
  } else {
    videoEndsAt_ = now_ + config_.videoSeconds;
    videoFinished_ = false;
    later([this] {
      if (rewarded_) rewarded_->onRewardedVideoShown();
    });
  }
  return true;
}

// Takes the ad down without a closed event; close() adds that. Loading starts again even if the
// overlay node is already gone, so the slot can't stay stuck as showing.
void LocalAdNetwork::hide(int placement) {
  Slot* s = slot(placement);
  if (s == nullptr || !s->showing) return;
  if (Node* overlay = s->overlay.get()) overlay->destroy();
  s->showing = false;
  scheduleLoad(*s);
}

void LocalAdNetwork::close(int placement, bool finished) {
  hide(placement);
  if (placement == Interstitial) {
    later([this] {
      if (interstitial_) interstitial_->onInterstitialClosed();
    });
  } else if (placement == RewardedVideo) {
    // finished is captured by value, so the event reports how the video stood when it was closed.
    later([this, finished] {
      if (rewarded_) rewarded_->onRewardedVideoClosed(finished);
    });
  }
}

// Returns true when an ad used up the key. The banner doesn't take it.
bool LocalAdNetwork::takeBackKey() {
  if (slots_[kInterstitialSlot].showing) {
    close(Interstitial, false);
    return true;
  }
  if (slots_[kVideoSlot].showing) {
    close(RewardedVideo, videoFinished_);
    return true;
  }
  return false;
}

void LocalAdNetwork::update(double now) {
  now_ = now;
  for (int placement : {Banner, Interstitial, RewardedVideo}) {
    Slot& s = *slot(placement);
    // A slot passes this test once per load, so its loaded event is queued once; readyAt itself
    // already counts as ready.
    if (!s.initialised || s.loaded || s.showing || now < s.readyAt) continue;
    s.loaded = true;
    if (placement == Banner) {
      later([this] {
        if (banner_) banner_->onBannerLoaded(static_cast<int>(kBannerHeight), false);
      });
    } else if (placement == Interstitial) {
      later([this] {
        if (interstitial_) interstitial_->onInterstitialLoaded(false);
      });
    } else {
      later([this] {
        if (rewarded_) rewarded_->onRewardedVideoLoaded(false);
      });
    }
  }
  Slot& video = slots_[kVideoSlot];
  // videoFinished_ keeps the finished event to one per showing. The overlay stays up after the end
  // until it is closed, and closing it then reports true.
  if (video.showing && !videoFinished_) {
    Node* overlay = video.overlay.get();
    const double left = videoEndsAt_ - now;
    if (left <= 0) {
      videoFinished_ = true;
      later([this] {
        if (rewarded_) rewarded_->onRewardedVideoFinished(config_.rewardAmount, config_.rewardName);
      });
    }
    if (Node* count = overlay != nullptr ? overlay->find("Card/Countdown") : nullptr) {
      // Rounded up, so 4.2 s left reads 5, and the tick appears exactly when the time has run out.
      count->component<Text>()->text =
          left > 0 ? std::to_string(static_cast<int>(std::ceil(left))) : "✓";
    }
  }
  // Overlays stay on top of whatever scene came since.
  World& world = services().world();
  // Slots are visited with the banner first, so a full-screen ad shown along with it is moved last
  // and ends up above it.
  for (Slot& s : slots_) {
    if (Node* overlay = s.overlay.get();
        overlay != nullptr && overlay->siblingIndex() + 1 < world.rootCount()) {
      overlay->setSiblingIndex(world.rootCount() - 1);
    }
  }
  std::vector<std::function<void()>> due;
  // Handlers may queue more events, for example by calling show(). The swap keeps the list being
  // walked unchanged, and the new events wait for the next update.
  due.swap(events_);
  for (auto& event : due) event();
}

// Events waiting go out in the next frame; an ad loads at its time; the
// video's countdown steps at each whole second left, and finishes at its end.
std::optional<double> LocalAdNetwork::nextUpdate(double now) const {
  if (!events_.empty()) return now;
  std::optional<double> next;
  const auto atLeast = [&next](double t) {
    if (!next || t < *next) next = t;
  };
  for (const Slot& s : slots_) {
    if (s.initialised && !s.loaded && !s.showing) atLeast(s.readyAt);
  }
  if (slots_[kVideoSlot].showing && !videoFinished_) {
    const double left = videoEndsAt_ - now;
    // Gives the moment the displayed number changes. With the end at 16 and now at 11.8, 4.2 s are
    // left and shown as 5; 16 - (5 - 1) = 12 is when it becomes 4.
    atLeast(left > 0 ? videoEndsAt_ - (std::ceil(left) - 1) : now);
  }
  // Empty when no event waits, no slot is loading and no countdown runs.
  return next;
}

Node& LocalAdNetwork::makeOverlay(int placement) {
  World& world = services().world();
  Node& overlay =
      placement == Banner
          ? bannerStrip(world)
          : fullScreen(world, placement == Interstitial ? "AdInterstitial" : "AdVideo", placement);
  world.keepAcrossScenes(overlay);
  return overlay;
}

Node& LocalAdNetwork::bannerStrip(World& world) {
  Node& strip = world.createRoot("AdBanner");
  // Puts the strip's centre half its height above the canvas bottom: a height of 160 would give
  // 960 - 80 = 880.
  strip.setLocalPosition({0, kCanvasHeight / 2 - kBannerHeight / 2, 0});
  strip.setSize({kCanvasWidth, kBannerHeight});
  anchor(strip, Anchor::Edge::kBottom);
  strip.addComponent<Image>().color = kAdBackground;
  if (!config_.picture.empty()) {
    filledChild(strip, "Picture", {-440, 0, 0}, {120, 120}, kWhite, 20).sprite =
        services().resources().sprite(config_.picture);
  }
  // The function is tested first because calling an empty std::function throws.
  const std::string line = config_.bannerText ? config_.bannerText() : config_.title;
  textChild(strip, "Title", line, {60, 0, 0}, {880, 120}, 44, kWhite, true);
  return strip;
}

Node& LocalAdNetwork::fullScreen(World& world, const std::string& name, int placement) {
  Node& shade = world.createRoot(name);
  shade.setSize({kCanvasWidth, kCanvasHeight});
  anchor(shade, Anchor::Edge::kFill);
  shade.addComponent<Image>().color = kAdShade;
  shade.addComponent<Modal>().layer = Modal::kAds;
  // update() looks up the countdown by the path Card/Countdown, so these two node names must
  // change together with it.
  Node& card = filledChild(shade, "Card", {0, -60, 0}, {900, 1200}, kAdBackground, 48).node();
  textChild(card, "Title", config_.title, {0, -480, 0}, {820, 120}, 96, kWhite, true);
  if (!config_.picture.empty()) {
    filledChild(card, "Picture", {0, -60, 0}, {560, 560}, kWhite, 40).sprite =
        services().resources().sprite(config_.picture);
  }
  if (placement == RewardedVideo) {
    filledChild(card, "Ring", {0, 400, 0}, {170, 170}, kAdAccent, 85);
    // The starting number is rounded up as in update(), so a video of 5.5 s opens on 6.
    textChild(card, "Countdown", std::to_string(static_cast<int>(std::ceil(config_.videoSeconds))),
              {0, 400, 0}, {170, 170}, 80, kWhite, true);
  }
  Node& closeButton = filledChild(shade, "Close", {420, -820, 0}, {130, 130}, kWhite, 65).node();
  textChild(closeButton, "Glyph", "×", {}, {130, 130}, 80, kAdBackground, true);
  closeButton.component<Image>()->minimumTouch = {kMinimumTouch, kMinimumTouch};
  anchor(closeButton, Anchor::Edge::kTop);
  // videoFinished_ is read at the click, not when the button is built, so the same button reports
  // an early close as false and a late one as true.
  closeButton.addComponent<Button>().onClick.add(
      [this, placement] { close(placement, placement == RewardedVideo && videoFinished_); });
  return shade;
}

}  // namespace engine::ads
