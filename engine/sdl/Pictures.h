#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <SDL.h>

#include "engine/draw/Letterbox.h"
#include "engine/draw/PictureCache.h"
#include "engine/draw/PictureSize.h"
#include "engine/resources/PackLimits.h"
#include "engine/sdl/PictureDecoder.h"
#include "engine/sdl/SdlSession.h"

namespace engine {
class DrawList;
class Log;
class Resources;
}  // namespace engine

namespace engine::sdl {

// The pictures a painter draws, as textures of one renderer, each decoded at
// the largest size the draw lists ask for it on this output (not at the
// file's size), and all of them within one budget of bytes: when room is
// wanted, the pictures drawn least recently go first; those of the frame
// being painted stay. A picture let go is decoded again when it is drawn again.
class Pictures {
 public:
  struct Picture {
    TexturePtr texture;   // null while the frame is being prepared
    PictureSize source;   // the file's size, which fitting goes by
    PictureSize size;     // the texture's
    bool opaque = false;  // no alpha to blend
    // On a software renderer, a copy at the size it is drawn at (see Painter::scaledFor).
    TexturePtr scaled;
    PictureSize scaledSize;
    PictureSize asked;  // the size it was last drawn at
  };

  Pictures(SDL_Renderer* renderer, const Resources& resources, Log& log,
           std::uint64_t budget = limits::kPictureMemoryBudget)
      : renderer_(renderer), resources_(resources), log_(log), cache_(budget) {}
  ~Pictures();
  Pictures(const Pictures&) = delete;
  Pictures& operator=(const Pictures&) = delete;

  // From now on a picture that is not kept at all is decoded on worker
  // threads while frames go on, and shows as its placeholder until it is
  // there (a window, whose frame must not wait for a level's pictures);
  // `arrived` is called on a worker thread when a round of them is decoded,
  // and the next prepare() takes them. A picture kept smaller than it is now
  // drawn (the zoom) is still decoded before its frame, so it never blinks.
  // Without this (the screenshot canvas), every frame waits for its pictures.
  void decodeAhead(std::function<void()> arrived) { arrived_ = std::move(arrived); }
  // Pictures being decoded on worker threads.
  bool decoding() const;
  // The pictures decoded ahead that the last prepare() took: drawn as their
  // placeholders before, they show from this frame on.
  const std::set<std::string>& came() const { return came_; }

  // Before a frame is painted: every picture of the list is noted as drawn,
  // and each one that is not kept at the size it is drawn at on `box` is
  // read, checked and decoded at that size, side by side on worker threads.
  // One that finds no room beside the frame's other pictures is decoded
  // smaller, in the room there is.
  void prepare(const DrawList& list, const Letterbox& box);
  // A picture of this frame; null if it cannot be shown (its placeholder is).
  Picture* get(const std::string& path);
  // Counts a picture of this frame as taking `bytes` from now on (a copy
  // made or let go), letting older pictures go if it grows; false, with
  // nothing changed, if there is no room.
  bool recount(const std::string& path, std::uint64_t bytes) { return cache_.recount(path, bytes); }
  // After a frame is painted: pictures that no frame drew for a while go.
  void endFrame();
  void clear() { cache_.clear(); }

  // What the decoded pictures take, and the most they may.
  std::uint64_t bytes() const { return cache_.bytes(); }
  std::uint64_t budget() const { return cache_.budget(); }
  // How many pictures were decoded since this was made.
  std::uint64_t decodes() const { return decodes_; }

  // What a picture takes: its texture and its copy.
  static std::uint64_t bytesOf(const Picture& picture) {
    return picture.size.bytes() + picture.scaledSize.bytes();
  }

 private:
  // A picture to decode for this frame.
  struct Job {
    std::string path;
    std::string bytes;
    PictureSize size;
  };
  void refuse(const std::string& path, const std::string& why);
  // Decodes the jobs side by side, at most kMostWorkers at once.
  void decode(const std::vector<Job>& jobs, std::vector<DecodedPicture>& results);
  // The decoded pictures as textures, and refusals told, in drawing order.
  void adopt(std::vector<Job>& jobs, std::vector<DecodedPicture>& results);
  // The rounds of decoding ahead that have ended, taken.
  void takeDecodedAhead();

  SDL_Renderer* renderer_;
  const Resources& resources_;
  Log& log_;
  PictureCache<Picture> cache_;
  std::set<std::string> missing_;  // pictures that cannot be shown, told once
  std::mutex wholeAtOnce_;         // decodes that must hold a picture whole take turns
  std::uint64_t frame_ = 0;
  std::uint64_t decodes_ = 0;
  std::function<void()> arrived_;
  std::set<std::string> came_;
  // A round of pictures decoded ahead, on a thread of its own.
  struct Round {
    std::vector<Job> jobs;
    std::vector<DecodedPicture> results;
    std::atomic<bool> done{false};
    std::jthread runner;
  };
  std::list<std::unique_ptr<Round>> rounds_;  // last: they end before what they use
};

}  // namespace engine::sdl
