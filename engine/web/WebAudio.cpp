/*
 * Passes sounds and links to the browser through the JsBridge calls. A clip's bytes are read from
 * the game's resources only while the page does not know the clip; after that its name is enough.
 * A link is first turned into its web address where it has one, and opens only if its scheme and
 * characters pass.
 */
#include "engine/web/WebAudio.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/platform/Services.h"
#include "engine/platform/StoreLinks.h"
#include "engine/web/JsBridge.h"

namespace engine::web {

void WebAudio::play(AudioSourceId source, const std::string& clip, float volume) {
  // Before audio is ready nothing is read or remembered, so the same clip can still play later.
  if (!wsAudioReady() || unreadable_.count(clip) != 0) return;
  const auto id = static_cast<double>(source);
  if (wsAudioKnows(clip.c_str())) {
    wsAudioPlay(id, clip.c_str(), nullptr, 0, volume);
    return;
  }
  const auto bytes = services().resources().read(clip);
  if (!bytes) {
    unreadable_.insert(clip);
    services().log().warning("cannot play the sound " + clip + ": it cannot be read");
    return;
  }
  wsAudioPlay(id, clip.c_str(), reinterpret_cast<const std::uint8_t*>(bytes->data()),
              static_cast<int>(bytes->size()), volume);
}

void WebAudio::stop(AudioSourceId source) { wsAudioStop(static_cast<double>(source)); }

bool WebAudio::isPlaying(AudioSourceId source) const {
  return wsAudioPlaying(static_cast<double>(source));
}

void WebLinks::open(const std::string& link) {
  // A store page opens at its web address, in a new tab.
  const std::string url = storePageOnTheWeb(link).value_or(link);
  constexpr std::array<std::string_view, 2> kSchemes{"https://", "http://"};
  const bool known = std::any_of(kSchemes.begin(), kSchemes.end(), [&](std::string_view s) {
    return url.size() > s.size() && url.compare(0, s.size(), s) == 0;
  });
  const bool plain = std::none_of(url.begin(), url.end(), [](char c) {
    // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed and would
    // count as control characters.
    return static_cast<unsigned char>(c) <= ' ' || c == '\x7f';
  });
  if (!known || !plain) {
    services().log().warning("not a link the game opens: " + url);
    return;
  }
  wsOpenLink(url.c_str());
}

}  // namespace engine::web
