#include "engine/platform/Services.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace engine {
namespace {

Services* currentServices = nullptr;

// Stand-ins for a backend that has no sound, no links or no ads.
class SilentAudio final : public AudioOutput {
 public:
  void play(AudioSourceId, const std::string&, float) override {}
  void stop(AudioSourceId) override {}
  bool isPlaying(AudioSourceId) const override { return false; }
};

class NoLinks final : public LinkOpener {
 public:
  void open(const std::string&) override {}
};

class NoAds final : public ads::AdSdk {
 public:
  void setTesting(bool) override {}
  void muteVideosIfCallsMuted(bool) override {}
  void setInterstitialCallbacks(Handle<ads::InterstitialListener>) override {}
  void setRewardedVideoCallbacks(Handle<ads::RewardedVideoListener>) override {}
  void setBannerCallbacks(Handle<ads::BannerListener>) override {}
  void initialize(const std::string&, int, bool) override {}
  bool isLoaded(int) override { return false; }
  bool canShow(int) override { return false; }
  bool show(int) override { return false; }
  void hide(int) override {}
  std::optional<double> nextUpdate(double) const override { return std::nullopt; }
};

template <class T, class Fallback>
std::unique_ptr<T> orFallback(std::unique_ptr<T> given) {
  if (given) return given;
  return std::make_unique<Fallback>();
}

}  // namespace

// config_ is declared before random_, so the seed is read after the move has filled it.
Services::Services(ServicesConfig config, Backends backends)
    : config_(std::move(config)),
      random_(config_.seed),
      resources_(backends.assets ? std::move(backends.assets)
                                 : std::make_unique<FolderAssetSource>("assets")),
      audio_(orFallback<AudioOutput, SilentAudio>(std::move(backends.audio))),
      links_(orFallback<LinkOpener, NoLinks>(std::move(backends.links))),
      ads_(orFallback<ads::AdSdk, NoAds>(std::move(backends.ads))) {
  // By now the members are built and the backends moved in. A throw here skips the destructor, so
  // the pointer still names the first instance.
  if (currentServices != nullptr) throw std::logic_error("platform services already exist");
  currentServices = this;
}

Services::~Services() { currentServices = nullptr; }

Services& Services::current() {
  if (currentServices == nullptr) throw std::logic_error("no platform services");
  return *currentServices;
}

// Null goes back to the approximation, and the version rises then too, since the metrics may have
// changed.
void Services::setTextMeasure(std::unique_ptr<TextMeasure> measure) {
  textMeasure_ = measure ? std::move(measure) : std::make_unique<ApproximateTextMeasure>();
  ++textMeasureVersion_;
}

World& Services::world() const {
  if (world_ == nullptr) throw std::logic_error("no world is running");
  return *world_;
}

bool Services::fileExists(const std::string& path) const {
  // The error code overload turns a failed lookup into false instead of an exception.
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

}  // namespace engine
