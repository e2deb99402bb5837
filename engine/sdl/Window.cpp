#include "engine/sdl/Window.h"

#include <optional>
#include <string_view>

#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/sdl/GlRendererProbe.h"
#include "engine/sdl/KeptBackBuffer.h"
#include "engine/sdl/PictureDecoder.h"
#include "engine/sdl/RendererChoice.h"

namespace engine::sdl {
namespace {

// The window manager shows the icon in the title bar, the task bar and the
// window switcher; a window without one gets a generic picture.
void setIcon(SDL_Window* window, const std::string& icon, const Resources& resources, Log& log) {
  if (icon.empty()) return;
  const auto bytes = resources.read(icon);
  const DecodedPicture picture = bytes ? decodeWholePicture(*bytes) : DecodedPicture{};
  if (!picture.surface) {
    log.error("the window's icon " + icon + " cannot be shown");
    return;
  }
  SDL_SetWindowIcon(window, picture.surface.get());
}

bool onX11() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver != nullptr && std::string_view(driver) == "x11";
}

}  // namespace

Uint32 picturesDecodedEvent() {
  static const Uint32 type = SDL_RegisterEvents(1);
  return type;
}

Window::Window(const WindowOptions& options, const Resources& resources, Log& log) {
  // The software renderer draws into the window's own pixels, not into a
  // texture of a graphics driver that would be loaded only for that.
  if (options.software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                 SDL_WINDOWPOS_CENTERED, options.width, options.height,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) throw SdlError("cannot open a window");
  SDL_SetWindowMinimumSize(window_.get(), 135, 240);
  setIcon(window_.get(), options.icon, resources, log);
  // Why the renderer is the one it is, for the log.
  std::string why = options.software ? "as asked" : "";
  bool onProcessor = false;
  // SDL_RENDER_DRIVER, set by whoever starts the game, is taken as it is.
  const bool driverAsked = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
  const bool mayGiveWay = !options.software && !options.acceleratedOnProcessor && !driverAsked;
  // The OpenGL that the probe found on the same X11 display, if it did: a
  // rasterizer on the processor is known without making its renderer.
  const std::optional<std::string> probed = mayGiveWay && options.glProbe != nullptr && onX11()
                                                ? options.glProbe->renderer()
                                                : std::nullopt;
  if (probed && rasterizesOnProcessor(*probed)) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    why = "since OpenGL would run on " + *probed + ", which draws on the processor more slowly";
  } else if (!options.software) {
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1,
                                       SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    const std::string gl = renderer_ ? glRendererOf(renderer_.get()) : "";
    onProcessor = !gl.empty() && rasterizesOnProcessor(gl);
    if (!renderer_) {
      why = std::string("no graphics card's renderer (") + SDL_GetError() + ")";
    } else if (onProcessor && mayGiveWay) {
      renderer_.reset();
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
      why = "since OpenGL would run on " + gl + ", which draws on the processor more slowly";
    } else if (!gl.empty()) {
      why = "on " + gl;
    }
  }
  if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!renderer_) throw SdlError("cannot draw in the window");
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_.get(), &info);
  // SDL's software renderer takes the vsync flag but does not wait for the display.
  onSurface_ = std::string(info.name) == "software";
  vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && !onSurface_;
  painter_ = std::make_unique<Painter>(renderer_.get(), resources, log);
  // On the processor, the back buffer holds the frame and only what changed
  // goes to the screen; a graphics card keeps its render target and its
  // swaps, paced by the display.
  if (onProcessor) keptBackBuffer_ = KeptBackBuffer::of(window_.get(), renderer_.get());
  if (keptBackBuffer_) {
    painter_->keepFrameOnOutput();
    vsync_ = false;
  }
  log.info(std::string("drawing with SDL's ") + info.name + " renderer" +
           (why.empty() ? "" : ", " + why) + (vsync_ ? ", paced by the display" : "") +
           (keptBackBuffer_ ? ", presenting only what changed" : ""));
  if (options.decodeAhead) {
    const Uint32 decoded = picturesDecodedEvent();
    painter_->decodePicturesAhead([decoded] {
      SDL_Event event{};
      event.type = decoded;
      SDL_PushEvent(&event);
    });
  }
}

// Members go in reverse order of declaration: the painter first, then the renderer it draws with,
// then the window. Reordering the fields would break this.
Window::~Window() = default;

void Window::show(const DrawList& list, bool whole) {
  if (whole) painter_->forgetLastFrame();
  painter_->paint(list, letterbox());
  const PaintedAreas& changed = painter_->changed();
  if (keptBackBuffer_ && changed.whole) {
    keptBackBuffer_->presentWhole();
    return;
  }
  if (!keptBackBuffer_ && (!onSurface_ || changed.whole)) {
    SDL_RenderPresent(renderer_.get());
    return;
  }
  // The screen still shows the rest of the frame: only the areas painted are sent.
  presented_.clear();
  for (const PixelBox& a : changed.areas) {
    presented_.push_back({static_cast<int>(a.x0), static_cast<int>(a.y0),
                          static_cast<int>(a.x1 - a.x0), static_cast<int>(a.y1 - a.y0)});
  }
  if (keptBackBuffer_) {
    keptBackBuffer_->present(presented_);
    return;
  }
  SDL_RenderFlush(renderer_.get());
  if (!presented_.empty()) {
    SDL_UpdateWindowSurfaceRects(window_.get(), presented_.data(),
                                 static_cast<int>(presented_.size()));
  }
}

Letterbox Window::letterbox() const {
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
  return Letterbox::fit(w, h, canvasHeightFor(static_cast<float>(w), static_cast<float>(h)));
}

Vec2 Window::windowToCanvas(float x, float y) const {
  // Window coordinates are points; on a dense screen the output has more pixels.
  int ww = 0;
  int wh = 0;
  SDL_GetWindowSize(window_.get(), &ww, &wh);
  const Letterbox box = letterbox();
  // With a window 540 points wide and an output of 1080 pixels the factor is 2, so x = 100 becomes
  // pixel 200 before the letterbox is taken off. A zero window size gives factor 1 and no division
  // by zero.
  const float px = ww > 0 ? static_cast<float>(box.outputWidth) / static_cast<float>(ww) : 1;
  const float py = wh > 0 ? static_cast<float>(box.outputHeight) / static_cast<float>(wh) : 1;
  return box.toCanvas({x * px, y * py});
}

Vec2 Window::touchToCanvas(float x, float y) const {
  const Letterbox box = letterbox();
  return box.toCanvas(
      {x * static_cast<float>(box.outputWidth), y * static_cast<float>(box.outputHeight)});
}

SurfacePtr Window::readPixels() const {
  const Letterbox box = letterbox();
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, box.outputWidth, box.outputHeight, 32,
                                                    SDL_PIXELFORMAT_ARGB8888));
  if (!surface) return nullptr;
  // A renderer's output is undefined once presented; its frame's render target is not.
  SDL_Texture* frame = painter_->frameTexture();
  if (frame != nullptr) SDL_SetRenderTarget(renderer_.get(), frame);
  const int read = SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888,
                                        surface->pixels, surface->pitch);
  if (frame != nullptr) SDL_SetRenderTarget(renderer_.get(), nullptr);
  return read == 0 ? std::move(surface) : nullptr;
}

}  // namespace engine::sdl
