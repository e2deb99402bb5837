#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace engine {

// A backend's decoded pictures, by path, within one budget of bytes (what a
// picture takes in memory, decoded: its pixels and any copy kept of them).
// A picture drawn in the frame being painted is never let go, since the
// frame needs it; when room is wanted, the others go, the least recently
// drawn first. What is let go is decoded again when it is next drawn.
template <class Picture>
class PictureCache {
 public:
  explicit PictureCache(std::uint64_t budget) : budget_(budget) {}

  // A new frame: what is drawn from now on is this frame's.
  void beginFrame() {
    ++frame_;
    frameStart_ = tick_;
  }

  // The picture kept for `path`, noted as drawn now; null if none is.
  Picture* draw(const std::string& path) {
    auto it = entries_.find(path);
    if (it == entries_.end()) return nullptr;
    it->second.drawnAt = ++tick_;
    it->second.drawnInFrame = frame_;
    return &it->second.picture;
  }
  // The picture kept for `path`, left as it was drawn.
  Picture* find(const std::string& path) {
    auto it = entries_.find(path);
    return it != entries_.end() ? &it->second.picture : nullptr;
  }
  bool drawnInThisFrame(const std::string& path) const {
    auto it = entries_.find(path);
    return it != entries_.end() && inThisFrame(it->second);
  }

  // The most bytes a new picture could have: what is free, and what every
  // picture not drawn in this frame takes.
  std::uint64_t room() const {
    std::uint64_t freeable = budget_ - bytes_;
    for (const auto& [path, entry] : entries_) {
      if (!inThisFrame(entry)) freeable += entry.bytes;
    }
    return freeable;
  }

  // Lets go of pictures not drawn in this frame, least recently drawn first,
  // until `bytes` are free. If room() is less, it lets nothing go: false.
  bool makeRoom(std::uint64_t bytes) {
    if (bytes > room()) return false;
    while (budget_ - bytes_ < bytes) forget(leastRecentlyDrawn());
    return true;
  }

  // Keeps a picture of `bytes` for `path`, drawn now, in place of the one
  // kept for it before (which is let go whatever happens). Null, and nothing
  // kept, if there is no room for it.
  Picture* keep(const std::string& path, Picture picture, std::uint64_t bytes) {
    forget(path);
    if (!makeRoom(bytes)) return nullptr;
    Entry& entry = entries_.emplace(path, Entry{std::move(picture), bytes, 0, 0}).first->second;
    bytes_ += bytes;
    entry.drawnAt = ++tick_;
    entry.drawnInFrame = frame_;
    return &entry.picture;
  }

  // A kept picture now takes `bytes` (it made a copy, or let one go). Growing
  // makes room first; false, and nothing changed, if there is none.
  bool recount(const std::string& path, std::uint64_t bytes) {
    auto it = entries_.find(path);
    if (it == entries_.end()) return false;
    const std::uint64_t before = it->second.bytes;
    if (bytes > before) {
      // The picture itself must not make room for its own growth.
      const std::uint64_t stamp = it->second.drawnAt;
      it->second.drawnAt = ++tick_;
      const bool fits = makeRoom(bytes - before);
      it->second.drawnAt = stamp;
      if (!fits) return false;
    }
    bytes_ = bytes_ - before + bytes;
    it->second.bytes = bytes;
    return true;
  }

  void forget(const std::string& path) {
    auto it = entries_.find(path);
    if (it == entries_.end()) return;
    bytes_ -= it->second.bytes;
    entries_.erase(it);
  }

  // Lets go of the pictures that no frame drew for more than `frames` frames.
  void forgetUndrawnFor(std::uint64_t frames) {
    for (auto it = entries_.begin(); it != entries_.end();) {
      if (frame_ - it->second.drawnInFrame <= frames) {
        ++it;
        continue;
      }
      bytes_ -= it->second.bytes;
      it = entries_.erase(it);
    }
  }

  void clear() {
    entries_.clear();
    bytes_ = 0;
  }

  std::uint64_t bytes() const { return bytes_; }
  std::uint64_t budget() const { return budget_; }
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    Picture picture;
    std::uint64_t bytes = 0;
    std::uint64_t drawnAt = 0;  // a tick: every draw has its own
    std::uint64_t drawnInFrame = 0;
  };

  bool inThisFrame(const Entry& entry) const { return entry.drawnAt > frameStart_; }

  // Called only when a picture not drawn in this frame is kept.
  std::string leastRecentlyDrawn() const {
    const std::string* oldest = nullptr;
    std::uint64_t at = 0;
    for (const auto& [path, entry] : entries_) {
      if (inThisFrame(entry)) continue;
      if (oldest == nullptr || entry.drawnAt < at) {
        oldest = &path;
        at = entry.drawnAt;
      }
    }
    return *oldest;
  }

  std::uint64_t budget_;
  std::uint64_t bytes_ = 0;
  std::uint64_t tick_ = 0;
  std::uint64_t frameStart_ = 0;
  std::uint64_t frame_ = 0;
  std::map<std::string, Entry> entries_;
};

}  // namespace engine
