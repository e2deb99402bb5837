/*
 * Drains SDL's event queue and turns each event into a call on the world, its services or the
 * gestures, or into a flag that the caller reads afterwards through paused(), takeRepaint() and
 * takePicturesCame(). Mouse and finger feed one PointerGestures, so mouseDown_ and finger_
 * together say which of them owns the gesture, and a press from the other is ignored until it
 * ends. Pointer positions go through the window first, so the gestures see canvas coordinates.
 */
#include "engine/sdl/EventPump.h"

#include "engine/input/KeyFocus.h"
#include "engine/platform/Services.h"
#include "engine/scene/World.h"
#include "engine/sdl/Window.h"

namespace engine::sdl {

// Window and world are held by reference and must outlive the pump.
EventPump::EventPump(Window& window, World& world)
    : window_(window), world_(world), gestures_(world) {}

void EventPump::pump() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) handle(event);
}

// Tab, Shift+Tab and the arrows move the game's focus over its controls;
// Enter or Space taps the focused one (engine/input/KeyFocus).
void EventPump::focusKey(const SDL_Keysym& key) {
  // Key repeats reach this switch too, so a held arrow keeps moving the focus.
  switch (key.sym) {
    case SDLK_TAB:
      // Past the last control the focus goes round: the window has no other.
      if (!moveKeyFocus(world_,
                        (key.mod & KMOD_SHIFT) != 0 ? FocusMove::Previous : FocusMove::Next))
        moveKeyFocus(world_, (key.mod & KMOD_SHIFT) != 0 ? FocusMove::Previous : FocusMove::Next);
      break;
    case SDLK_UP:
      moveKeyFocus(world_, FocusMove::Up);
      break;
    case SDLK_DOWN:
      moveKeyFocus(world_, FocusMove::Down);
      break;
    case SDLK_LEFT:
      moveKeyFocus(world_, FocusMove::Left);
      break;
    case SDLK_RIGHT:
      moveKeyFocus(world_, FocusMove::Right);
      break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_SPACE:
      pressKeyFocus(world_);
      break;
    default:
      break;
  }
}

void EventPump::handle(const SDL_Event& e) {
  Services& services = world_.services();
  // This type comes from a function call, so it is compared here rather than as a case label.
  if (e.type == picturesDecodedEvent()) {
    picturesCame_ = true;  // what was drawn as placeholders can show now
    return;
  }
  switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      services.requestQuit();
      break;
    // The release of a held button or finger may not arrive once the app is away. Both are
    // forgotten here, since a stale one would make every later press look like a second pointer.
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
      paused_ = true;
      gestures_.cancel();
      mouseDown_ = false;
      finger_ = kNoFinger;
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      paused_ = false;
      repaint_ = true;
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      repaint_ = true;
      break;
    case SDL_KEYDOWN:
      // The repeat check makes a held Escape count as one back key, not a stream of them.
      if (e.key.repeat == 0 &&
          (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)) {
        services.input().queueBackKey();
      }
      focusKey(e.key.keysym);
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
          gestures_.cancel();
          mouseDown_ = false;
          finger_ = kNoFinger;
          break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
          repaint_ = true;  // what the window shows is gone or out of place
          break;
        default:
          break;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      // SDL also reports touches as mouse events under SDL_TOUCH_MOUSEID; the finger cases handle
      // those, and taking both would press twice for one tap.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      // mouseDown_ stays false here, so the motion and release of this refused press are dropped
      // as well.
      if (finger_ != kNoFinger) break;
      mouseDown_ = true;
      world_.setKeyFocus(nullptr);  // the ring is the keyboard's
      gestures_.press(
          window_.windowToCanvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
      gestures_.move(
          window_.windowToCanvas(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_)
        break;
      mouseDown_ = false;
      gestures_.release(
          window_.windowToCanvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      break;
    case SDL_MOUSEWHEEL: {
      // A flipped wheel reports its values with the opposite sign. A preciseY of 1 gives a y of
      // -120 normally and +120 when flipped.
      const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      const Vec2 at = window_.windowToCanvas(static_cast<float>(e.wheel.mouseX),
                                             static_cast<float>(e.wheel.mouseY));
      // Wheel up shows what is above: the content goes down.
      gestures_.wheel(
          at, {e.wheel.preciseX * kWheelStep * flip, -e.wheel.preciseY * kWheelStep * flip});
      break;
    }
    case SDL_FINGERDOWN:
      if (finger_ != kNoFinger || mouseDown_) break;  // one pointer at a time
      finger_ = e.tfinger.fingerId;
      world_.setKeyFocus(nullptr);
      // SDL gives touch positions as fractions of the window, not pixels, hence a conversion other
      // than the mouse's.
      gestures_.press(window_.touchToCanvas(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      if (e.tfinger.fingerId == finger_)
        gestures_.move(window_.touchToCanvas(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERUP:
      // Lifting a second finger, or one whose gesture was cancelled, does not match and releases
      // nothing.
      if (e.tfinger.fingerId != finger_) break;
      finger_ = kNoFinger;
      gestures_.release(window_.touchToCanvas(e.tfinger.x, e.tfinger.y));
      break;
    default:
      break;
  }
}

void pushQuitEvent() {
  SDL_Event event{};
  event.type = SDL_QUIT;
  // SDL copies the event into its queue, so a local one will do; handle() later turns it into
  // requestQuit().
  SDL_PushEvent(&event);
}

}  // namespace engine::sdl
