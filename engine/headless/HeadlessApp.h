#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/headless/FakeAdSdk.h"
#include "engine/headless/RecordingAudio.h"
#include "engine/platform/Services.h"
#include "engine/scene/World.h"

namespace engine::headless {

struct HeadlessConfig {
  std::string dataDirectory{};
  // An advertising network in place of the recording fake (ads() is then
  // not to be used; services().ads() is the network). A network that is
  // null leaves the choice to whoever assembles the services.
  std::function<std::unique_ptr<ads::AdSdk>()> adNetwork{};
  // Asset folders, searched in this order (a level pack, then the game's assets).
  std::vector<std::string> assetRoots{};
  std::string applicationIdentifier{};  // the game hands in its own
  std::uint64_t seed = 1;
  bool echoLog = false;  // also write log lines to standard error
};

struct LogLine {
  LogLevel level;
  std::string message;
};

// The services and the world of a run, made of the headless backends.
struct Assembly {
  std::unique_ptr<Services> services;
  std::unique_ptr<World> world;
};

// Makes the services and the world out of the headless backends (the assets
// of the config's roots, recording audio and links, the ads) and adds the log
// sinks (the one log() reads, and standard error with echoLog) before the
// first line is written. A game hands in its own start-up.
using Assembler = std::function<Assembly(Backends backends, std::vector<Log::Sink> logSinks)>;

// The engine without a window: a virtual clock, scripted input, recorded
// sound, links, ads and log. Tests and tools drive it frame by frame.
class HeadlessApp {
 public:
  static constexpr double kDefaultFrameSeconds = 1.0 / 60.0;

  // The services of the config and a world with no scene.
  explicit HeadlessApp(const HeadlessConfig& config);
  // The services and the world as `assemble` makes them (the config's
  // dataDirectory, applicationIdentifier and seed are then its business).
  HeadlessApp(const HeadlessConfig& config, const Assembler& assemble);
  ~HeadlessApp();

  Services& services() { return *services_; }
  World& world() { return *world_; }
  RecordingAudio& audio() { return *audio_; }
  RecordingLinks& links() { return *links_; }
  ads::FakeAdSdk& ads() { return *ads_; }

  // Runs n frames of dt seconds each; stops early once the game asked to quit.
  void runFrames(int n, double dt = kDefaultFrameSeconds);
  // Runs frames of dt until at least `seconds` have passed.
  void runFor(double seconds, double dt = kDefaultFrameSeconds);

  // Taps the control of the node at `path` ("Canvas/Menu/Play") and runs one
  // frame. True if the tap reached an active, interactable control.
  bool tap(std::string_view path, double dt = kDefaultFrameSeconds);
  bool tap(Node& node, double dt = kDefaultFrameSeconds);
  // A finger on the screen: a tap at a canvas point through the hit test (so
  // a window drawn over the point takes it), and one frame. Returns the node
  // whose control took the tap, or null (also when that control loaded a
  // scene, which took the node with it).
  Node* touchAt(Vec2 canvasPoint, double dt = kDefaultFrameSeconds);
  // A finger on the middle of where the node at `path` is drawn. True only if
  // the tap reached that node's own control, not one drawn over it; a control
  // that loaded a scene with the tap reached it too.
  bool touch(std::string_view path, double dt = kDefaultFrameSeconds);
  bool touch(Node& node, double dt = kDefaultFrameSeconds);
  // The back key goes down in the next frame; runs that frame.
  void pressBack(double dt = kDefaultFrameSeconds);

  Node* find(std::string_view path) const { return world_->find(path); }
  const std::vector<LogLine>& log() const { return *log_; }
  bool logged(LogLevel level, std::string_view message) const;
  void clearLog() { log_->clear(); }

 private:
  // The node at `path`; if there is none, logs it and runs the frame anyway.
  Node* findForTap(std::string_view path, std::string_view verb, double dt);

  std::shared_ptr<std::vector<LogLine>> log_;
  RecordingAudio* audio_;
  RecordingLinks* links_;
  ads::FakeAdSdk* ads_;
  std::unique_ptr<Services> services_;
  std::unique_ptr<World> world_;
};

}  // namespace engine::headless
