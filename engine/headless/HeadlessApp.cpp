/*
 * Assembles a run from recording backends and steps it frame by frame. Both constructors end in
 * the one taking an assembler: it builds the backends, keeps raw pointers to the recorders for
 * later inspection, and hands ownership over in exchange for the services and the world. The input
 * methods share one order: work out the target, queue the event, run one frame, then read how many
 * taps the world delivered in it.
 */
#include "engine/headless/HeadlessApp.h"

#include <algorithm>

#include "engine/input/HitTest.h"
#include "engine/scene/Node.h"

namespace engine::headless {

HeadlessApp::HeadlessApp(const HeadlessConfig& config)
    : HeadlessApp(config, [&config](Backends backends, std::vector<Log::Sink> logSinks) {
        auto services = std::make_unique<Services>(
            ServicesConfig{config.dataDirectory, config.applicationIdentifier, config.seed},
            std::move(backends));
        // The sinks go in before the world is made, so lines logged while it is built are recorded
        // too.
        for (Log::Sink& sink : logSinks) services->log().addSink(std::move(sink));
        auto world = std::make_unique<World>(*services);
        world->setTapTargeting(hitTest);
        return Assembly{std::move(services), std::move(world)};
      }) {}

HeadlessApp::HeadlessApp(const HeadlessConfig& config, const Assembler& assemble)
    : log_(std::make_shared<std::vector<LogLine>>()) {
  auto audio = std::make_unique<RecordingAudio>();
  auto links = std::make_unique<RecordingLinks>();
  std::unique_ptr<ads::AdSdk> ads;
  if (config.adNetwork) {
    ads = config.adNetwork();
    // With a network of the config's own there is no fake to point at, and ads() must not be
    // called, as it dereferences this pointer.
    ads_ = nullptr;
  } else {
    auto fake = std::make_unique<ads::FakeAdSdk>();
    ads_ = fake.get();
    ads = std::move(fake);
  }
  // Taken before the moves below empty the owners; the pointers hold for as long as the assembled
  // services keep the backends.
  audio_ = audio.get();
  links_ = links.get();
  std::vector<std::unique_ptr<AssetSource>> layers;
  for (const std::string& root : config.assetRoots) {
    layers.push_back(std::make_unique<FolderAssetSource>(root));
  }
  Backends backends{std::make_unique<LayeredAssetSource>(std::move(layers)), std::move(audio),
                    std::move(links), std::move(ads)};
  // The sink shares ownership of the lines, so logging during teardown still has a vector to write
  // to.
  std::vector<Log::Sink> logSinks{[lines = log_](LogLevel level, std::string_view message) {
    lines->push_back({level, std::string(message)});
  }};
  if (config.echoLog) logSinks.push_back(stderrSink());
  Assembly assembly = assemble(std::move(backends), std::move(logSinks));
  services_ = std::move(assembly.services);
  world_ = std::move(assembly.world);
}

// Members go in reverse order of declaration: the world first, then the services it refers to.
HeadlessApp::~HeadlessApp() = default;

void HeadlessApp::runFrames(int n, double dt) {
  const Clock::Micros delta = Clock::fromSeconds(dt);
  for (int i = 0; i < n && !services_->quitRequested(); ++i) world_->frame(delta);
}

void HeadlessApp::runFor(double seconds, double dt) {
  // The last frame may overshoot: 1 second in frames of 0.3 runs four and ends at 1.2. The frames
  // must move the clock, or only a quit request ends the loop.
  const Clock::Micros end = services_->clock().now() + Clock::fromSeconds(seconds);
  const Clock::Micros delta = Clock::fromSeconds(dt);
  while (services_->clock().now() < end && !services_->quitRequested()) world_->frame(delta);
}

Node* HeadlessApp::findForTap(std::string_view path, std::string_view verb, double dt) {
  Node* node = world_->find(path);
  if (node == nullptr) {
    services_->log().warning(std::string(verb) + ": no node at " + std::string(path));
    runFrames(1, dt);  // the frame the tap would have taken still runs
  }
  return node;
}

bool HeadlessApp::tap(std::string_view path, double dt) {
  Node* node = findForTap(path, "tap", dt);
  return node != nullptr && tap(*node, dt);
}

bool HeadlessApp::tap(Node& node, double dt) {
  world_->queueTap(node);
  world_->frame(Clock::fromSeconds(dt));
  return world_->tapsDelivered() > 0;
}

Node* HeadlessApp::touchAt(Vec2 canvasPoint, double dt) {
  Node* target = world_->controlAt(canvasPoint);
  // The frame may destroy the target, so it is held by a handle, which then reads null, rather
  // than by a bare pointer.
  Handle<Node> hit = target != nullptr ? Handle<Node>(*target) : Handle<Node>();
  services_->input().queueTap(canvasPoint);
  world_->frame(Clock::fromSeconds(dt));
  return world_->tapsDelivered() > 0 ? hit.get() : nullptr;
}

bool HeadlessApp::touch(std::string_view path, double dt) {
  Node* node = findForTap(path, "touch", dt);
  return node != nullptr && touch(*node, dt);
}

// Which control the finger lands on is known before the frame: a control
// that loads a scene is gone with its scene by the end of it.
bool HeadlessApp::touch(Node& node, double dt) {
  const Rect r = node.canvasRect();
  const Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
  const bool onItsControl = world_->controlAt(centre) == &node;
  // Queued even when another control covers the centre; that one then gets the tap, which is why
  // the delivered count alone cannot decide the result.
  services_->input().queueTap(centre);
  world_->frame(Clock::fromSeconds(dt));
  return onItsControl && world_->tapsDelivered() > 0;
}

void HeadlessApp::pressBack(double dt) {
  services_->input().queueBackKey();
  world_->frame(Clock::fromSeconds(dt));
}

bool HeadlessApp::logged(LogLevel level, std::string_view message) const {
  // Level and whole text must match; part of a message does not count.
  return std::any_of(log_->begin(), log_->end(), [&](const LogLine& line) {
    return line.level == level && line.message == message;
  });
}

}  // namespace engine::headless
