#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/platform/AdSdk.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/text/TextMeasure.h"

namespace engine {

class World;

struct ServicesConfig {
  std::string dataDirectory;          // the private data directory, no trailing '/'
  std::string applicationIdentifier;  // e.g. the store's package name
  std::uint64_t seed = 0;
  // A phone has a back key; where there is none (a desktop, a browser), the
  // scenes that the key leaves show a control that does what it does.
  bool hasBackKey = false;
  // A web page paints on its main thread, so a frame's work and its drawing
  // share one frame's time: there the game builds a screen full of new nodes
  // (a board) over several frames, behind what covers it meanwhile.
  bool buildsInSteps = false;
};

struct Backends {
  std::unique_ptr<AssetSource> assets;
  std::unique_ptr<AudioOutput> audio;
  std::unique_ptr<LinkOpener> links;
  std::unique_ptr<ads::AdSdk> ads;
};

// The platform services of one run. Exactly one exists at a time; game code
// that is not a component (a static save routine, say) reaches it through
// services().
class Services {
 public:
  Services(ServicesConfig config, Backends backends);
  ~Services();
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  static Services& current();

  const std::string& dataDirectory() const { return config_.dataDirectory; }
  const std::string& applicationIdentifier() const { return config_.applicationIdentifier; }
  bool hasBackKey() const { return config_.hasBackKey; }
  bool buildsInSteps() const { return config_.buildsInSteps; }
  bool fileExists(const std::string& path) const;

  Log& log() { return log_; }
  Random& random() { return random_; }
  Clock& clock() { return clock_; }
  Input& input() { return input_; }
  // The screen's shape, which the backend sets as it changes; the world lays
  // itself out again in the next frame.
  const Screen& screen() const { return screen_; }
  void setScreen(const Screen& screen) { screen_ = screen; }
  Resources& resources() { return resources_; }
  AudioOutput& audio() { return *audio_; }
  ads::AdSdk& ads() { return *ads_; }

  // The metrics labels are fitted with: the drawing backend's typeface once
  // it sets them, an approximation until then. Every change counts up the
  // version, so that labels are laid out again.
  TextMeasure& textMeasure() { return *textMeasure_; }
  std::uint64_t textMeasureVersion() const { return textMeasureVersion_; }
  void setTextMeasure(std::unique_ptr<TextMeasure> measure);

  void openLink(const std::string& url) { links_->open(url); }
  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  // A platform that has nowhere to quit to (a web page opened as a tab's
  // first page) takes the request back, and the game plays on.
  void withdrawQuit() { quitRequested_ = false; }

  AudioSourceId newAudioSourceId() { return ++lastAudioSource_; }

  // The running world, for game code that is not a component. A World
  // registers itself here while it exists.
  World& world() const;
  void setWorld(World* world) { world_ = world; }

 private:
  ServicesConfig config_;
  Log log_;
  Random random_;
  Clock clock_;
  Input input_;
  Screen screen_;
  Resources resources_;
  std::unique_ptr<AudioOutput> audio_;
  std::unique_ptr<LinkOpener> links_;
  std::unique_ptr<ads::AdSdk> ads_;
  std::unique_ptr<TextMeasure> textMeasure_ = std::make_unique<ApproximateTextMeasure>();
  std::uint64_t textMeasureVersion_ = 1;
  World* world_ = nullptr;
  bool quitRequested_ = false;
  AudioSourceId lastAudioSource_ = 0;
};

inline Services& services() { return Services::current(); }

}  // namespace engine
