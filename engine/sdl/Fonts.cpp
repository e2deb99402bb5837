#include "engine/sdl/Fonts.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "engine/sdl/PackagedAssets.h"

namespace engine::sdl {
namespace {

// So many sizes open at once means the window is being resized: start over.
// Fitting a label tries every size from its own down to its floor, so the
// sizes of a scene's labels stay open together.
constexpr std::size_t kMostOpenSizes = 256;

}  // namespace

Fonts::Fonts(const Resources& resources, Log& log, const FontFiles& files) {
  if (auto data = resources.read(files.assetRegular)) {
    regular_ = std::move(*data);
    origin_ = "assets/" + files.assetRegular;
    bold_ = resources.read(files.assetBold).value_or("");
  } else if (auto system = readThroughSdl(files.systemRegular)) {
    regular_ = std::move(*system);
    origin_ = files.systemRegular;
    bold_ = readThroughSdl(files.systemBold).value_or("");
  }
  if (regular_.empty()) {
    log.error("no font: neither " + files.assetRegular + " in the assets nor " +
              files.systemRegular + " is there; text will not show");
  }
}

Fonts::~Fonts() = default;

TTF_Font* Fonts::get(int pixelSize, bool bold) {
  if (regular_.empty()) return nullptr;
  pixelSize = std::clamp(pixelSize, 1, 1000);
  const auto key = std::make_pair(pixelSize, bold);
  if (auto it = open_.find(key); it != open_.end()) return it->second.get();
  if (open_.size() >= kMostOpenSizes) open_.clear();
  const bool ownBold = bold && !bold_.empty();
  const std::string& data = ownBold ? bold_ : regular_;
  SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
  TTF_Font* font = TTF_OpenFontRW(rw, 1, pixelSize);
  if (font == nullptr) return nullptr;
  if (bold && !ownBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  open_.emplace(key, std::unique_ptr<TTF_Font, Closer>(font));
  return font;
}

}  // namespace engine::sdl
