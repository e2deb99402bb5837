#include "engine/web/CanvasPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>
#include <variant>

#include <emscripten.h>

#include "engine/draw/PaintPass.h"
#include "engine/platform/Log.h"
#include "engine/resources/PackLimits.h"
#include "engine/resources/PictureHeader.h"
#include "engine/resources/Resources.h"
#include "engine/web/JsBridge.h"

namespace engine::web {
namespace {

constexpr std::uint64_t kKeepPictureFrames = 600;
constexpr std::uint64_t kKeepTextFrames = 120;  // unused this long, a text is dropped
constexpr std::size_t kMostTexts = 1024;
// What one frame spends rendering new lines of text, at most: a board's
// forty-odd new labels take about 10 ms in all, and its first frame has the
// board's build and a whole canvas to rasterise besides: spread thin over the
// frames of its opening clips, each stays well within its 16 ms.
constexpr double kTextMillisPerFrame = 1;
// And handing new pictures to the browser (a copy of each file's bytes):
// those past it are handed over in the next frames, drawn once decoded.
constexpr double kPictureMillisPerFrame = 0.5;

// Clamped first, so that a value outside 0 to 1 cannot spill into the neighbouring bytes of the
// packed colour; 0.5 gives 128.
std::uint32_t channel(float v) {
  return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}
// Red ends up in the highest byte and alpha in the lowest: kBars becomes 0x0F0F14FF.
std::uint32_t packed(Color c) {
  return (channel(c.r) << 24) | (channel(c.g) << 16) | (channel(c.b) << 8) | channel(c.a);
}

}  // namespace

CanvasPainter::Picture& CanvasPainter::Picture::operator=(Picture&& other) noexcept {
  if (this == &other) return *this;
  if (id != 0) wsPictureForget(id);
  if (next != 0) wsPictureForget(next);
  id = std::exchange(other.id, 0);
  state = other.state;
  source = other.source;
  size = other.size;
  next = std::exchange(other.next, 0);
  nextSize = other.nextSize;
  copies = other.copies;
  return *this;
}

CanvasPainter::Picture::~Picture() {
  if (id != 0) wsPictureForget(id);
  if (next != 0) wsPictureForget(next);
}

CanvasPainter::~CanvasPainter() {
  for (const auto& [key, entry] : texts_) {
    if (entry.id != 0) wsTextForget(entry.id);
  }
}

bool CanvasPainter::takeArrivals() { return wsTakeArrivals(); }

void CanvasPainter::paint(const DrawList& list, const Letterbox& box, bool whole) {
  const bool kept = !whole && paintedBox_ == box;
  box_ = box;
  decodeAhead(list);
  if (kept) markArrived();
  awaited_.clear();
  retried_.clear();
  leftOut_.clear();
  textDeadline_ = emscripten_get_now() + kTextMillisPerFrame;
  textMade_ = false;
  paintPass(*this, box, list.commands(), kept ? &painted_ : nullptr);
  painted_ = list.commands();
  paintedBox_ = box;
  // A label left out shows as one still to paint: transparent in what the
  // canvas is taken to show, so the next frame finds it changed.
  if (!leftOut_.empty()) {
    for (std::size_t i = 0; i < painted_.size(); ++i) {
      const auto* run = std::get_if<TextRun>(&list.commands()[i]);
      if (run != nullptr && leftOut_.count(run) != 0) std::get<TextRun>(painted_[i]).color.a = 0;
    }
  }
  forgetUnused();
}

void CanvasPainter::markArrived() {
  std::set<std::string> came = std::move(retried_);
  for (const std::string& path : awaited_) {
    const Picture* pic = pictures_.find(path);
    int w = 0;
    int h = 0;
    const bool done = pic == nullptr
                          ? missing_.count(path) != 0  // refused: its tint shows
                          : (pic->state == 0 && wsPictureState(pic->id, &w, &h) != 0) ||
                                (pic->next != 0 && wsPictureState(pic->next, &w, &h) != 0);
    if (done) {
      came.insert(path);
    }
  }
  if (came.empty()) return;
  // What the canvas shows there is the picture's placeholder, or nothing.
  for (DrawCommand& command : painted_) {
    auto* quad = std::get_if<SpriteQuad>(&command);
    if (quad != nullptr && quad->sprite && came.count(quad->sprite->path) != 0)
      quad->sprite = nullptr;
  }
}

void CanvasPainter::beginWhole() {
  wsBeginFrame(packed(kBars));
  // Nothing is drawn on the bars: the canvas is the outermost clip.
  const Rect canvas = box_.canvasArea();
  wsPushClip(canvas.x, canvas.y, canvas.x + canvas.w, canvas.y + canvas.h);
}

void CanvasPainter::beginArea(const PixelBox& area) {
  wsBeginArea(area.x0, area.y0, area.x1, area.y1, packed(kBars));
}

void CanvasPainter::endArea() { wsPopClip(); }

// ---------------------------------------------------------------- shapes

void CanvasPainter::pushClip(const PushClip& cmd) {
  const Box b = snapped(cmd.rect);
  wsPushClip(b.x0, b.y0, b.x1, b.y1);
}

void CanvasPainter::popClip(const PopClip& /*cmd*/) { wsPopClip(); }

void CanvasPainter::shape(const Box& b, float radius, Color color) const {
  if (color.a <= 0 || b.x1 <= b.x0 || b.y1 <= b.y0) return;
  wsFill(b.x0, b.y0, b.x1, b.y1, radius, packed(color));
}

// Takes the width in canvas units and converts it itself, so callers must not pass one already
// turned into pixels.
void CanvasPainter::border(const Box& b, float radius, float canvasWidth, Color color) const {
  if (canvasWidth <= 0 || color.a <= 0 || b.x1 <= b.x0 || b.y1 <= b.y0) return;
  wsBorder(b.x0, b.y0, b.x1, b.y1, radius, borderPixels(b, canvasWidth), packed(color));
}

void CanvasPainter::fill(const FillRect& cmd) {
  const Box b = snapped(cmd.rect);
  const float r = radiusFor(b, cmd.cornerRadius);
  const float w = borderPixels(b, cmd.borderWidth);
  // With a translucent fill the border's colour would show through, and with a border of half the
  // shorter side or more no inner shape would be left; both cases take the general way below.
  if (w > 0 && cmd.color.a >= 1 && cmd.borderColor.a >= 1 &&
      w < std::min(b.x1 - b.x0, b.y1 - b.y0) / 2) {
    // Both opaque: the border's colour fills the whole shape, the fill the
    // shape inside it, with no seam of soft edges between them.
    shape(b, r, cmd.borderColor);
    // The inner radius shrinks by the border's width to keep the band even round the corners:
    // radius 12 and width 3 give 9.
    shape({b.x0 + w, b.y0 + w, b.x1 - w, b.y1 - w}, std::max(r - w, 0.0f), cmd.color);
    return;
  }
  shape(b, r, cmd.color);
  border(b, r, cmd.borderWidth, cmd.borderColor);
}

// ---------------------------------------------------------------- pictures

void CanvasPainter::decodeAhead(const DrawList& list) {
  pictures_.beginFrame();
  // Every picture of the frame, in drawing order, with the boxes it is drawn
  // in at rest, in output pixels, and whether it is fitted in them.
  std::vector<std::pair<const std::string*, std::vector<std::pair<Vec2, bool>>>> drawn;
  std::map<std::string, std::size_t> index;
  for (const DrawCommand& command : list.commands()) {
    const auto* quad = std::get_if<SpriteQuad>(&command);
    if (quad == nullptr || !quad->sprite || missing_.count(quad->sprite->path) != 0) continue;
    const std::string& path = quad->sprite->path;
    pictures_.draw(path);  // before any room is made: the frame keeps what it shows
    auto [at, added] = index.emplace(path, drawn.size());
    if (added) drawn.push_back({&path, {}});
    drawn[at->second].second.emplace_back(
        Vec2{quad->unscaledSize.x * box_.scale, quad->unscaledSize.y * box_.scale},
        quad->preserveAspect);
  }
  waiting_.clear();
  const double deadline = emscripten_get_now() + kPictureMillisPerFrame;
  bool handed = false;
  for (const auto& [path, boxes] : drawn) {
    if (pictures_.find(*path) == nullptr) {
      if (handed && emscripten_get_now() > deadline) {
        waiting_.insert(*path);
        continue;
      }
      handed = true;
    }
    request(*path, boxes);
  }
}

// A picture is measured and its header read before the browser sees it; one
// that is too large, fake or cut short shows as its placeholder.
std::optional<AssetBytes> CanvasPainter::readPicture(const std::string& path) {
  AssetBytes bytes = resources_.readAtMost(path, limits::kMaxPictureBytes);
  const std::string problem = bytes.ok() ? pictureProblem(bytes.bytes) : bytes.problem;
  if (!problem.empty()) {
    if (bytes.status == AssetBytes::Status::Missing) absent_.insert(path);
    refuse(path, problem);
    return std::nullopt;
  }
  return bytes;
}

void CanvasPainter::retryAbsent() {
  for (const std::string& path : absent_) missing_.erase(path);
  retried_.merge(absent_);
  absent_.clear();
}

void CanvasPainter::refuse(const std::string& path, const std::string& why) {
  pictures_.forget(path);
  missing_.insert(path);
  log_.warning("cannot show the picture " + path + ": " + why);
}

// The browser decodes each picture at the size it is drawn at, within the
// budget as the SDL backend does; a picture the zoom draws larger is decoded
// again at that size while the smaller one is drawn.
void CanvasPainter::request(const std::string& path,
                            const std::vector<std::pair<Vec2, bool>>& boxes) {
  Picture* kept = pictures_.find(path);
  std::optional<AssetBytes> file;
  PictureSize source;
  if (kept != nullptr) {
    source = kept->source;
  } else {
    file = readPicture(path);
    if (!file) return;
    const PictureHeader header = readPictureHeader(file->bytes);
    source = {header.width, header.height};
  }
  PictureSize wanted;
  for (const auto& [box, fitted] : boxes) wanted = larger(wanted, sizeToKeep(source, box, fitted));
  const auto load = [&](const PictureSize& size) {
    const int id = ++nextId_;
    wsPictureLoad(id, reinterpret_cast<const std::uint8_t*>(file->bytes.data()),
                  static_cast<int>(file->bytes.size()), size.width, size.height);
    return id;
  };
  if (kept == nullptr) {
    const PictureSize size = within(wanted, pictures_.room());
    if (size.empty()) return;  // no room beside this frame's pictures: its placeholder shows
    Picture pic;
    pic.source = source;
    pic.size = size;
    pic.id = load(size);
    pictures_.keep(path, std::move(pic), size.bytes());
    return;
  }
  const PictureSize coming = kept->next != 0 ? kept->nextSize : kept->size;
  if (coming.covers(wanted)) return;
  // The room there is, and what the new bitmap replaces: one still on its
  // way (the bitmap drawn stays until the new one is there).
  const std::uint64_t replaced =
      (kept->next != 0 ? kept->nextSize.bytes() : 0) + (kept->state == 0 ? kept->size.bytes() : 0);
  const PictureSize size = within(wanted, pictures_.room() + replaced);
  if (coming.covers(size)) return;  // kept smaller for want of room, until more comes
  file = readPicture(path);
  if (!file) return;
  if (kept->next != 0) wsPictureForget(std::exchange(kept->next, 0));
  if (kept->state == 0) {  // not decoded yet: decoded at the larger size instead
    wsPictureForget(kept->id);
    kept->id = load(size);
    kept->size = size;
  } else {
    kept->next = load(size);
    kept->nextSize = size;
  }
  pictures_.recount(path, kept->bytes());
}

CanvasPainter::Picture* CanvasPainter::picture(const std::string& path) {
  Picture* pic = pictures_.find(path);
  if (pic == nullptr) return nullptr;
  const auto why = [](int id) {
    std::array<char, 256> error{};
    wsPictureError(id, error.data(), static_cast<int>(error.size()));
    return std::string(error.data());
  };
  if (pic->next != 0) {
    int w = 0;
    int h = 0;
    const int state = wsPictureState(pic->next, &w, &h);
    if (state == 1) {  // the larger one is there: it takes the smaller one's place
      wsPictureForget(pic->id);
      pic->id = std::exchange(pic->next, 0);
      pic->size = {w, h};
      pic->copies = 0;
      pictures_.recount(path, pic->bytes());
    } else if (state != 0) {
      log_.warning("cannot show the picture " + path + " larger: not decoded, " + why(pic->next));
      wsPictureForget(std::exchange(pic->next, 0));
      pictures_.recount(path, pic->bytes());
    }
  }
  if (pic->state == 0) {
    int w = 0;
    int h = 0;
    const int state = wsPictureState(pic->id, &w, &h);
    if (state == 1) {
      pic->state = 1;
      pic->size = {w, h};
      pictures_.recount(path, pic->bytes());
    } else if (state != 0) {
      refuse(path, "not decoded, " + why(pic->id));
      return nullptr;
    }
  }
  return pic;
}

void CanvasPainter::sprite(const SpriteQuad& cmd) {
  Box b = snapped(cmd.rect);
  const bool known = cmd.sprite && missing_.count(cmd.sprite->path) == 0;
  if (known && waiting_.count(cmd.sprite->path) != 0) {  // drawn once it is decoded
    awaited_.insert(cmd.sprite->path);
    return;
  }
  Picture* pic = known ? picture(cmd.sprite->path) : nullptr;
  if (pic != nullptr && (pic->state == 0 || pic->next != 0)) awaited_.insert(cmd.sprite->path);
  if (pic != nullptr && pic->state == 0) return;  // decoding: drawn once it is there
  if (pic == nullptr) {  // a missing picture shows as its tint, so the layout stays readable
    const float r = radiusFor(b, cmd.cornerRadius);
    shape(b, r, cmd.color);
    border(b, r, cmd.borderWidth, cmd.borderColor);
    return;
  }
  if (cmd.preserveAspect) b = fitPicture(b, pic->source.width, pic->source.height);
  const float r = radiusFor(b, cmd.cornerRadius);
  if (cmd.color.a > 0) {
    // The page keeps copies of it drawn at a size or in a tint while there is
    // room for them in the budget, and says what it keeps.
    const std::uint64_t spare = pictures_.budget() - pictures_.bytes();
    pic->copies = static_cast<std::uint64_t>(
        wsPictureDraw(pic->id, b.x0, b.y0, b.x1, b.y1, r, packed(cmd.color),
                      static_cast<double>(spare + pic->copies)));
    pictures_.recount(cmd.sprite->path, pic->bytes());
  }
  border(b, r, cmd.borderWidth, cmd.borderColor);
}

// ---------------------------------------------------------------- text

const CanvasPainter::Metrics& CanvasPainter::metrics(int pixelSize, bool bold) {
  const auto key = std::make_pair(pixelSize, bold);
  if (auto it = metrics_.find(key); it != metrics_.end()) return it->second;
  double ascent = 0;
  double descent = 0;
  wsFontMetrics(pixelSize, bold, &ascent, &descent);
  // Each part is rounded up on its own, as CanvasTextMeasure::lineHeight does, so that drawing and
  // layout agree: 14.2 and 3.4 give 15 + 4 = 19.
  Metrics m{static_cast<float>(std::ceil(ascent)),
            static_cast<int>(std::ceil(ascent) + std::ceil(descent))};
  return metrics_.emplace(key, m).first->second;
}

const CanvasPainter::TextEntry* CanvasPainter::textEntry(const TextKey& key, bool& late) {
  if (key.text.empty() || key.pixelSize <= 0) return nullptr;
  if (auto it = texts_.find(key); it != texts_.end()) {
    it->second.lastUsed = frame_;
    return it->second.id != 0 ? &it->second : nullptr;
  }
  // Each frame renders one new line at least, so every label comes in time.
  if (textMade_ && emscripten_get_now() > textDeadline_) {
    late = true;
    return nullptr;
  }
  textMade_ = true;
  if (texts_.size() >= kMostTexts) {
    for (const auto& [k, entry] : texts_) {
      if (entry.id != 0) wsTextForget(entry.id);
    }
    texts_.clear();
  }
  const Metrics& m = metrics(key.pixelSize, key.bold);
  TextEntry entry;
  entry.lastUsed = frame_;
  entry.height = m.height;
  const int id = ++nextId_;
  if (wsTextMake(id, key.text.c_str(), key.pixelSize, key.bold, key.rgb, m.ascent, m.height,
                 &entry.width)) {
    entry.id = id;
  }
  const TextEntry& stored = texts_.emplace(key, entry).first->second;
  return stored.id != 0 ? &stored : nullptr;
}

// Each line where the engine laid it out: rendered at the fitted size in
// output pixels and placed in its line's rectangle by the label's alignment;
// a line that comes out wider than its rectangle is narrowed to it.
void CanvasPainter::text(const TextRun& cmd) {
  const float sx = cmd.scale.x;
  const float sy = cmd.scale.y;
  if (std::fabs(sx) < 1e-3f || std::fabs(sy) < 1e-3f || cmd.color.a <= 0) return;
  const int pixelSize =
      static_cast<int>(std::lround(static_cast<float>(cmd.layout.fontSize) * box_.scale));
  const std::uint32_t rgb = packed(cmd.color) >> 8;
  // A label is drawn whole or not at all: every line rendered first.
  bool late = false;
  for (const auto& line : cmd.layout.lines) {
    if (!line.text.empty()) textEntry({line.text, pixelSize, cmd.bold, rgb}, late);
  }
  if (late) {
    leftOut_.insert(&cmd);
    return;
  }
  for (std::size_t i = 0; i < cmd.layout.lines.size(); ++i) {
    const std::string& line = cmd.layout.lines[i].text;
    if (line.empty()) continue;
    const TextEntry* entry = textEntry({line, pixelSize, cmd.bold, rgb}, late);
    if (entry == nullptr) continue;
    const Rect place = box_.toOutput(lineRect(cmd, i));
    const float w =
        std::min(static_cast<float>(entry->width) * std::fabs(sx), std::max(place.w, 1.0f));
    const float h = static_cast<float>(entry->height) * std::fabs(sy);
    float x = cmd.hAlign == HAlign::Left    ? place.x
              : cmd.hAlign == HAlign::Right ? place.x + place.w - w
                                            : place.x + (place.w - w) / 2;
    float y = place.y + (place.h - h) / 2;
    if (sx == 1 && sy == 1) {  // unscaled text lands on whole pixels, crisp
      x = std::round(x);
      y = std::round(y);
    }
    wsTextDraw(entry->id, x, y, w, h, std::clamp(cmd.color.a, 0.0f, 1.0f));
  }
}

void CanvasPainter::forgetUnused() {
  ++frame_;
  if (frame_ % 30 == 0) {
    for (auto it = texts_.begin(); it != texts_.end();) {
      if (frame_ - it->second.lastUsed <= kKeepTextFrames) {
        ++it;
        continue;
      }
      if (it->second.id != 0) wsTextForget(it->second.id);
      it = texts_.erase(it);
    }
  }
  if (frame_ % 60 == 0) pictures_.forgetUndrawnFor(kKeepPictureFrames);
}

}  // namespace engine::web
