/*
 * Turns text keys into textures once and hands the same texture out again while it stays in use.
 * get() looks a key up, renders it on a miss and stamps it with the current frame number.
 * endFrame() advances that number and must run once a frame, since the age of an entry is counted
 * in its calls.
 */
#include "engine/sdl/TextCache.h"

#include "engine/sdl/Fonts.h"

namespace engine::sdl {
namespace {

constexpr std::uint64_t kKeepFrames = 120;  // unused this long, a text is dropped
constexpr std::size_t kMostEntries = 1024;

}  // namespace

SurfacePtr TextCache::render(const TextKey& key) {
  TTF_Font* font = fonts_.get(key.pixelSize, key.bold);
  if (font == nullptr) return nullptr;
  const SDL_Color ink{static_cast<Uint8>(key.rgb >> 16), static_cast<Uint8>(key.rgb >> 8),
                      static_cast<Uint8>(key.rgb), 255};
  return SurfacePtr(TTF_RenderUTF8_Blended(font, key.text.c_str(), ink));
}

// The pointer holds until the entry is dropped, by endFrame() or by a later get() that finds the
// cache full, so use it before either.
const TextCache::Entry* TextCache::get(const TextKey& key) {
  if (key.text.empty() || key.pixelSize <= 0) return nullptr;
  if (auto it = entries_.find(key); it != entries_.end()) {
    it->second.lastUsed = frame_;
    return it->second.texture ? &it->second : nullptr;
  }
  // A full cache is emptied whole, with no search for the oldest entry.
  if (entries_.size() >= kMostEntries) entries_.clear();
  ++renders_;
  Entry entry;
  entry.lastUsed = frame_;
  if (SurfacePtr surface = render(key)) {
    entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    entry.width = surface->w;
    entry.height = surface->h;
    if (entry.texture) SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
  }
  // A failed render is stored too, with a null texture, so that it is not tried again at each
  // call.
  const Entry& stored = entries_.emplace(key, std::move(entry)).first->second;
  return stored.texture ? &stored : nullptr;
}

void TextCache::endFrame() {
  ++frame_;
  if (frame_ % 30 != 0) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    // The sweep runs every 30th frame, so an unused text goes 121 to 150 frames after its last
    // use.
    it = frame_ - it->second.lastUsed > kKeepFrames ? entries_.erase(it) : std::next(it);
  }
}

}  // namespace engine::sdl
