/*
 * Plays clips through SDL_mixer and remembers each source's voice as a channel and a chunk. The
 * first play() opens the device, and a failure there leaves the object silent for good. Decoded
 * clips stay cached until destruction, because channels play straight from them.
 */
#include "engine/sdl/SdlAudio.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Services.h"

namespace engine::sdl {
namespace {

constexpr int kChannels = 16;

}  // namespace

SdlAudio::~SdlAudio() {
  if (!open_) return;
  // Channels must let go of the chunks before these are freed.
  Mix_HaltChannel(-1);
  for (auto& [name, c] : chunks_) Mix_FreeChunk(c);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::ready() {
  if (tried_) return open_;
  // Set before the attempt, so a device that failed is neither retried nor logged again.
  tried_ = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    services().log().warning(std::string("no sound: ") + SDL_GetError());
    return false;
  }
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    services().log().warning(std::string("no sound: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kChannels);
  open_ = true;
  return true;
}

Mix_Chunk* SdlAudio::chunk(const std::string& clip) {
  if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second;
  Mix_Chunk* loaded = nullptr;
  if (auto bytes = services().resources().read(clip)) {
    // The bytes need to last only for this call: the mixer decodes into its own buffer, and the 1
    // closes the reader.
    loaded = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
  }
  if (loaded == nullptr)
    services().log().error("cannot play the sound " + clip + ": " + Mix_GetError());
  chunks_[clip] = loaded;  // a broken clip is told once
  return loaded;
}

void SdlAudio::play(AudioSourceId source, const std::string& clip, float volume) {
  if (!ready()) return;
  Mix_Chunk* sound = chunk(clip);
  if (sound == nullptr) return;
  // -1 asks for the first free channel.
  int channel = -1;
  if (isPlaying(source)) {
    channel = voices_[source].channel;  // one clip at a time: the new one takes over
    Mix_HaltChannel(channel);
  }
  channel = Mix_PlayChannel(channel, sound, 0);
  if (channel < 0) return;  // every channel busy
  // A volume of 0.5 becomes 64 of 128; anything above 1 is held at 128.
  Mix_Volume(channel,
             static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  if (auto it = owners_.find(channel); it != owners_.end() && it->second != source)
    voices_.erase(it->second);
  owners_[channel] = source;
  voices_[source] = {channel, sound};
}

void SdlAudio::stop(AudioSourceId source) {
  if (isPlaying(source)) Mix_HaltChannel(voices_.at(source).channel);
}

bool SdlAudio::isPlaying(AudioSourceId source) const {
  const auto it = voices_.find(source);
  if (!open_ || it == voices_.end()) return false;
  const Voice& v = it->second;
  // The channel may since have gone to another clip, so being busy is not enough.
  return Mix_Playing(v.channel) != 0 && Mix_GetChunk(v.channel) == v.chunk;
}

}  // namespace engine::sdl
