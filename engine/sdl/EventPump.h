#pragma once

#include <utility>

#include <SDL.h>

#include "engine/input/PointerGestures.h"

namespace engine {
class World;
}

namespace engine::sdl {

class Window;

// SDL's events for the game: a mouse or the first finger down taps and drags
// (see PointerGestures), the wheel scrolls, Escape and a phone's back key are
// the back key, closing the window quits. A phone app sent to the background
// pauses until it comes back.
class EventPump {
 public:
  static constexpr float kWheelStep = 120;  // canvas pixels a wheel notch scrolls

  EventPump(Window& window, World& world);

  // Handles every event waiting.
  void pump();
  void handle(const SDL_Event& event);

  // The app is in the background: draw nothing, wait for events.
  bool paused() const { return paused_; }
  // The window needs drawing again whatever the frame shows (it was exposed,
  // resized or came back to the foreground); reading it clears it.
  bool takeRepaint() { return std::exchange(repaint_, false); }
  // Pictures decoded ahead came: the next frame is painted where they show,
  // whatever else it shows; reading it clears it.
  bool takePicturesCame() { return std::exchange(picturesCame_, false); }
  const PointerGestures& pointer() const { return gestures_; }

 private:
  static constexpr SDL_FingerID kNoFinger = -1;

  void focusKey(const SDL_Keysym& key);

  Window& window_;
  World& world_;
  PointerGestures gestures_;
  bool mouseDown_ = false;
  SDL_FingerID finger_ = kNoFinger;
  bool paused_ = false;
  bool repaint_ = false;
  bool picturesCame_ = false;
};

// Queues the event a closed window sends, which also wakes a loop asleep
// waiting for events; safe from any thread while SDL's events run.
void pushQuitEvent();

}  // namespace engine::sdl
