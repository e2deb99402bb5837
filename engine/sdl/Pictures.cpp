#include "engine/sdl/Pictures.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <thread>
#include <variant>
#include <vector>

#include "engine/draw/DrawList.h"
#include "engine/platform/Log.h"
#include "engine/resources/PictureHeader.h"
#include "engine/resources/Resources.h"
#include "engine/sdl/PictureDecoder.h"

namespace engine::sdl {
namespace {

// Unused this many frames (ten seconds at 60 Hz), a picture goes.
constexpr std::uint64_t kKeepPictureFrames = 600;
// The files read for one round of decoding: a level of large files is
// decoded in rounds, so that its bytes are not all held at once.
constexpr std::size_t kFileBytesPerRound = std::size_t{32} * 1024 * 1024;
constexpr std::size_t kMostWorkers = 8;

}  // namespace

Pictures::~Pictures() {
  for (auto& round : rounds_) {
    if (round->runner.joinable()) round->runner.join();
  }
}

bool Pictures::decoding() const { return !rounds_.empty(); }

void Pictures::decode(const std::vector<Job>& jobs, std::vector<DecodedPicture>& results) {
  results.resize(jobs.size());
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i = next++; i < jobs.size(); i = next++)
      results[i] = decodePicture(jobs[i].bytes, jobs[i].size, wholeAtOnce_);
  };
  const std::size_t workers = std::min<std::size_t>(
      {jobs.size(), std::max(1u, std::thread::hardware_concurrency()), kMostWorkers});
  std::vector<std::jthread> threads;
  for (std::size_t i = 1; i < workers; ++i) threads.emplace_back(work);
  work();
}

void Pictures::adopt(std::vector<Job>& jobs, std::vector<DecodedPicture>& results) {
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    const std::string& path = jobs[i].path;
    DecodedPicture& d = results[i];
    Picture* pic = cache_.find(path);
    // Let go of while it was decoded, or asked for at another size since.
    if (pic == nullptr || pic->texture || !(pic->size == jobs[i].size)) continue;
    if (!d.surface) {
      cache_.forget(path);
      refuse(path, "not decoded, " + d.error);
      continue;
    }
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, d.surface.get()));
    if (!texture) {
      cache_.forget(path);
      refuse(path, SDL_GetError());
      continue;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    pic->texture = std::move(texture);
    pic->size = {d.surface->w, d.surface->h};
    pic->opaque = d.opaque;
    cache_.recount(path, bytesOf(*pic));
  }
  decodes_ += jobs.size();
}

void Pictures::takeDecodedAhead() {
  came_.clear();
  for (auto it = rounds_.begin(); it != rounds_.end();) {
    Round& round = **it;
    if (!round.done) {
      ++it;
      continue;
    }
    round.runner.join();
    adopt(round.jobs, round.results);
    for (const Job& job : round.jobs) {
      const Picture* pic = cache_.find(job.path);
      if (pic != nullptr && pic->texture) came_.insert(job.path);
    }
    it = rounds_.erase(it);
  }
}

void Pictures::prepare(const DrawList& list, const Letterbox& box) {
  cache_.beginFrame();
  takeDecodedAhead();
  // Every picture of the frame, in drawing order, with the boxes it is drawn
  // in at rest, in output pixels.
  struct Use {
    Vec2 box;
    bool fitted = false;
  };
  std::vector<std::pair<const std::string*, std::vector<Use>>> drawn;
  std::map<std::string, std::size_t> index;
  for (const DrawCommand& command : list.commands()) {
    const auto* quad = std::get_if<SpriteQuad>(&command);
    if (quad == nullptr || !quad->sprite || missing_.count(quad->sprite->path) != 0) continue;
    const std::string& path = quad->sprite->path;
    cache_.draw(path);  // before any room is made: the frame keeps what it shows
    auto [at, added] = index.emplace(path, drawn.size());
    if (added) drawn.push_back({&path, {}});
    drawn[at->second].second.push_back(
        {{quad->unscaledSize.x * box.scale, quad->unscaledSize.y * box.scale},
         quad->preserveAspect});
  }

  std::vector<Job> jobs;
  std::vector<Job> ahead;  // decoded on worker threads while frames go on
  std::size_t fileBytes = 0;
  const auto decodeRound = [&] {
    std::vector<DecodedPicture> results;
    decode(jobs, results);
    adopt(jobs, results);
    jobs.clear();
    fileBytes = 0;
  };

  for (const auto& [pathOf, uses] : drawn) {
    const std::string& path = *pathOf;
    const Picture* kept = cache_.find(path);
    AssetBytes file;
    PictureSize source = kept != nullptr ? kept->source : PictureSize{};
    const auto read = [&] {
      file = resources_.readAtMost(path, limits::kMaxPictureBytes);
      const std::string problem = file.ok() ? pictureProblem(file.bytes) : file.problem;
      if (!problem.empty()) {
        refuse(path, problem);
        return false;
      }
      const PictureHeader header = readPictureHeader(file.bytes);
      source = {header.width, header.height};
      return true;
    };
    if (kept == nullptr && !read()) continue;
    PictureSize wanted;
    for (const Use& use : uses) wanted = larger(wanted, sizeToKeep(source, use.box, use.fitted));
    if (kept != nullptr && kept->size.covers(wanted)) continue;
    // Without room for it beside this frame's other pictures, it is decoded
    // smaller, in what room there is; kept smaller already, it stays so
    // until more room comes.
    const PictureSize size = within(wanted, cache_.room() + (kept != nullptr ? bytesOf(*kept) : 0));
    if (kept != nullptr && kept->size.covers(size)) continue;
    // Drawn larger than it is kept (the zoom): decoded again at that size.
    if (kept != nullptr && !read()) {
      cache_.forget(path);
      continue;
    }
    // Shown at no size yet, it can come a few frames later.
    const bool later = arrived_ && kept == nullptr;
    cache_.forget(path);
    if (size.empty()) continue;  // not a pixel of room: its placeholder shows
    Picture reserved;
    reserved.source = source;
    reserved.size = size;
    cache_.keep(path, std::move(reserved), size.bytes());
    if (later) {
      ahead.push_back({path, std::move(file.bytes), size});
      continue;
    }
    fileBytes += file.bytes.size();
    jobs.push_back({path, std::move(file.bytes), size});
    if (fileBytes >= kFileBytesPerRound) decodeRound();
  }
  if (!jobs.empty()) decodeRound();
  if (ahead.empty()) return;
  auto& round = *rounds_.emplace_back(std::make_unique<Round>());
  round.jobs = std::move(ahead);
  round.runner = std::jthread([this, &round] {
    decode(round.jobs, round.results);
    round.done = true;
    arrived_();
  });
}

Pictures::Picture* Pictures::get(const std::string& path) {
  Picture* pic = cache_.find(path);
  return pic != nullptr && pic->texture ? pic : nullptr;
}

void Pictures::endFrame() {
  ++frame_;
  if (frame_ % 60 == 0) cache_.forgetUndrawnFor(kKeepPictureFrames);
}

void Pictures::refuse(const std::string& path, const std::string& why) {
  missing_.insert(path);
  log_.warning("cannot show the picture " + path + ": " + why);
}

}  // namespace engine::sdl
