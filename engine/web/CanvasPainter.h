#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/draw/CommandPainter.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Letterbox.h"
#include "engine/draw/PictureCache.h"
#include "engine/draw/PictureSize.h"
#include "engine/draw/PixelBox.h"
#include "engine/resources/PackLimits.h"
#include "engine/resources/Resources.h"

namespace engine {
class Log;
}  // namespace engine

namespace engine::web {

// Turns a draw list into a frame on the page's canvas through its 2D
// context: rounded rectangles and borders, pictures, text, and the scroll
// views' clips, with the 1080 x 1920 canvas letterboxed onto the backing
// store. Pictures are decoded by the browser, side by side and off the main
// thread: a picture shows from the first frame after its decoding ends (the
// painter asks for that frame, see takeRepaint). Lines of text are rendered
// once in their colour and kept while they are drawn, as the SDL backend does;
// a frame renders new lines for a millisecond at most, and a label whose
// lines are not rendered yet is left out of it and painted in the frames that
// follow (see unfinished), so a screen full of new labels does not drop
// frames; new pictures are handed to the browser within half a millisecond a
// frame, and one that arrives is painted where it is drawn, not the whole
// canvas.
// The paint pass (engine/draw/PaintPass) decides what is drawn where.
class CanvasPainter final : public CommandPainter {
 public:
  static constexpr Color kBars{0.06f, 0.06f, 0.08f, 1};

  // The decoded pictures (the page's bitmaps and their copies) are kept
  // within `pictureBudget` bytes.
  CanvasPainter(const Resources& resources, Log& log,
                std::uint64_t pictureBudget = limits::kPictureMemoryBudget)
      : resources_(resources), log_(log), pictures_(pictureBudget) {}
  ~CanvasPainter() override;
  CanvasPainter(const CanvasPainter&) = delete;
  CanvasPainter& operator=(const CanvasPainter&) = delete;

  // Paints the list. The canvas keeps its pixels between frames, so unless
  // `whole` is asked for (a resize) or the letterbox changed, only where the
  // list differs from the one painted last is cleared and painted again, and
  // where a picture that came since the last paint is drawn.
  void paint(const DrawList& list, const Letterbox& box, bool whole);

  // A picture the last frames asked for has been decoded (or refused) since:
  // the frame must be painted, where that picture is drawn.
  bool takeArrivals();
  // Labels were left out of the last frame for want of time to render their
  // lines, or pictures not yet handed to the browser for decoding: the next
  // frames paint them where they are, whether or not the list changes.
  bool unfinished() const { return !leftOut_.empty() || !waiting_.empty(); }

  // Files have arrived (a fetched folder): the pictures that were missing
  // are read again when next drawn.
  void retryAbsent();

 private:
  using Box = PixelBox;
  // A picture as the page holds it: a bitmap the browser decoded at the size
  // it is drawn at, and, while the zoom shows it larger, the larger one on
  // its way. Letting it go lets the page's bitmaps and copies go.
  struct Picture {
    int id = 0;
    int state = 0;       // 0 decoding, 1 ready
    PictureSize source;  // the file's size, which fitting goes by
    PictureSize size;    // the bitmap's, or the one asked for while it decodes
    int next = 0;        // a larger bitmap being decoded, drawn once it is there
    PictureSize nextSize;
    std::uint64_t copies = 0;  // what the page keeps besides: scaled and tinted copies

    Picture() = default;
    Picture(Picture&& other) noexcept { *this = std::move(other); }
    Picture& operator=(Picture&& other) noexcept;
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    ~Picture();
    std::uint64_t bytes() const {
      return size.bytes() + (next != 0 ? nextSize.bytes() : 0) + copies;
    }
  };
  struct TextKey {
    std::string text;
    int pixelSize = 0;
    bool bold = false;
    std::uint32_t rgb = 0;
    friend bool operator<(const TextKey& a, const TextKey& b) {
      return std::tie(a.text, a.pixelSize, a.bold, a.rgb) <
             std::tie(b.text, b.pixelSize, b.bold, b.rgb);
    }
  };
  struct TextEntry {
    int id = 0;  // 0: nothing to draw
    int width = 0;
    int height = 0;
    std::uint64_t lastUsed = 0;
  };
  struct Metrics {
    float ascent = 0;
    int height = 0;
  };

  void fill(const FillRect& cmd) override;
  void sprite(const SpriteQuad& cmd) override;
  void text(const TextRun& cmd) override;
  void pushClip(const PushClip& cmd) override;
  void popClip(const PopClip& cmd) override;
  void beginWhole() override;
  void beginArea(const PixelBox& area) override;
  void endArea() override;
  Box snapped(const Rect& canvasRect) const { return snapToPixels(box_, canvasRect); }
  float radiusFor(const Box& b, float canvasRadius) const {
    return cornerPixels(box_, b, canvasRadius);
  }
  float borderPixels(const Box& b, float canvasWidth) const {
    return engine::borderPixels(box_, b, canvasWidth);
  }
  void shape(const Box& b, float radius, Color color) const;
  void border(const Box& b, float radius, float canvasWidth, Color color) const;
  // Starts decoding, all at once, what the list draws and is not kept at the
  // size it is drawn at: the first time, or larger for the zoom.
  void decodeAhead(const DrawList& list);
  // Of the pictures awaited, those the browser is done with or that were
  // refused, with those read again: their places in `painted_` count as
  // changed.
  void markArrived();
  void request(const std::string& path, const std::vector<std::pair<Vec2, bool>>& boxes);
  // The bytes of a picture, if they may be decoded (else refused, and told).
  std::optional<AssetBytes> readPicture(const std::string& path);
  void refuse(const std::string& path, const std::string& why);
  Picture* picture(const std::string& path);
  // The line rendered (once, kept); null if it draws nothing, and when it is
  // not rendered yet and this frame has no time left for it, `late` is set.
  const TextEntry* textEntry(const TextKey& key, bool& late);
  const Metrics& metrics(int pixelSize, bool bold);
  void forgetUnused();

  const Resources& resources_;
  Log& log_;
  Letterbox box_;
  PictureCache<Picture> pictures_;
  std::set<std::string> missing_;  // refused, told once
  std::set<std::string> absent_;   // refused for want of the file, which may come
  std::set<std::string> waiting_;  // drawn in the last frame, not handed to the browser yet
  // Drawn in the last frame before their bitmap (or the larger one) was
  // there, and those read again once their files came: where they are drawn
  // is painted again once they are there.
  std::set<std::string> awaited_;
  std::set<std::string> retried_;
  std::map<TextKey, TextEntry> texts_;
  std::map<std::pair<int, bool>, Metrics> metrics_;
  std::vector<DrawCommand> painted_;  // what the canvas shows
  std::set<const TextRun*> leftOut_;  // of the list being painted, not drawn
  double textDeadline_ = 0;           // on the page's clock, for new lines this frame
  bool textMade_ = false;             // a line rendered in this frame
  std::optional<Letterbox> paintedBox_;
  int nextId_ = 0;
  std::uint64_t frame_ = 0;
};

}  // namespace engine::web
