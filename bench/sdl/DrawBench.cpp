// Drawing one frame of a busy board with SDL's software renderer at the full
// 1080 x 1920 canvas: 70 rounded, bordered tiles with their slices, 20
// pictures with letter-count badges, the word field and the background.
// Target in a release build: a median under 8 ms.
#include <filesystem>
#include <memory>
#include <string>

#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include "engine/headless/HeadlessApp.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/sdl/Screenshot.h"
#include "engine/sdl/SdlSession.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace {

using engine::Color;
using engine::Node;

struct Board {
  std::filesystem::path assets = std::filesystem::temp_directory_path() / "wordslice-draw-bench";
  engine::sdl::SdlSession sdl{0};
  std::unique_ptr<engine::headless::HeadlessApp> app;
  std::unique_ptr<engine::sdl::CanvasRenderer> canvas;

  Node& place(Node& parent, engine::Vec3 at, engine::Vec2 size) {
    Node& n = parent.addChild("n");
    n.setLocalPosition(at);
    n.setSize(size);
    return n;
  }
  engine::Image& panel(Node& parent, engine::Vec3 at, engine::Vec2 size, Color color,
                       float radius) {
    auto& image = place(parent, at, size).addComponent<engine::Image>();
    image.color = color;
    image.cornerRadius = radius;
    return image;
  }
  void label(Node& parent, engine::Vec2 size, std::string text, float fontSize, Color color) {
    auto& t = place(parent, {}, size).addComponent<engine::Text>();
    t.text = std::move(text);
    t.fontSize = fontSize;
    t.color = color;
    t.bold = true;
  }

  Board() {
    std::filesystem::create_directories(assets);
    for (int i = 0; i < 20; ++i) {  // 20 different pictures of 256 x 256
      engine::sdl::SurfacePtr s(
          SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ARGB8888));
      SDL_FillRect(s.get(), nullptr,
                   SDL_MapRGBA(s->format, static_cast<Uint8>(i * 12), 120, 200, 255));
      SDL_Rect spot{40 + i * 4, 60, 120, 120};
      SDL_FillRect(s.get(), &spot, SDL_MapRGBA(s->format, 250, 200, 40, 255));
      IMG_SavePNG(s.get(), (assets / (std::to_string(i) + ".png")).c_str());
    }
    app = std::make_unique<engine::headless::HeadlessApp>(engine::headless::HeadlessConfig{
        .dataDirectory = assets.string(), .assetRoots = {assets.string()}});
    Node& root = app->world().createRoot("Canvas");
    root.setSize({engine::kCanvasWidth, engine::kCanvasHeight});
    root.addComponent<engine::Image>().color = {0.99f, 0.96f, 0.89f, 1};

    for (int i = 0; i < 20; ++i) {  // two rows of ten pictures
      const float x = -486 + static_cast<float>(i % 10) * 108;
      const float y = -780 + static_cast<float>(i / 10) * 130;
      auto& picture = panel(root, {x, y, 0}, {100, 100}, {1, 1, 1, 1}, 14);
      picture.sprite = app->services().resources().sprite(std::to_string(i) + ".png");
      picture.borderWidth = 3;
      picture.borderColor = {1, 1, 1, 1};
      auto& badge = panel(picture.node(), {36, 36, 0}, {40, 40}, {0.97f, 0.63f, 0.03f, 1}, 20);
      label(badge.node(), {40, 40}, std::to_string(4 + i % 6), 26, {1, 1, 1, 1});
    }
    auto& field = panel(root, {0, -480, 0}, {1000, 140}, {1, 1, 1, 1}, 36);
    label(field.node(), {960, 140}, "КОШКА", 80, {0.22f, 0.22f, 0.28f, 1});

    const Color palette[] = {
        {0.97f, 0.63f, 0.03f, 1}, {0.33f, 0.76f, 1, 1}, {0.52f, 0.25f, 1, 1}, {0, 0.8f, 0.29f, 1}};
    const char* slices[] = {"КО", "ШК", "ca", "ne", "ÉT", "ée", "SO", "LE", "ßa", "GA"};
    for (int i = 0; i < 70; ++i) {  // 7 columns of 150 px tiles, 10 rows
      const float x = -480 + static_cast<float>(i % 7) * 160;
      const float y = -300 + static_cast<float>(i / 7) * 125;
      const bool chosen = i % 9 == 0;
      auto& tile =
          panel(root, {x, y, 0}, {150, 115}, chosen ? palette[i % 4] : Color{1, 1, 1, 1}, 24);
      tile.borderWidth = 4;
      tile.borderColor = {0.85f, 0.82f, 0.76f, 1};
      label(tile.node(), {150, 115}, slices[i % 10], 56,
            chosen ? Color{1, 1, 1, 1} : Color{0.22f, 0.22f, 0.28f, 1});
    }
    app->world().setDrawListWanted(true);
    app->runFrames(1);
    canvas = std::make_unique<engine::sdl::CanvasRenderer>(app->services().resources(),
                                                           app->services().log());
    canvas->draw(app->world().drawList());  // pictures and texts loaded once, as in play
  }
  ~Board() {
    canvas.reset();
    app.reset();
    std::filesystem::remove_all(assets);
  }
};

void DrawBoardFrame(benchmark::State& state) {
  Board board;
  const engine::DrawList& list = board.app->world().drawList();
  for (auto _ : state) {
    board.canvas->draw(list);
    benchmark::DoNotOptimize(board.canvas->surface()->pixels);
  }
  state.counters["commands"] = static_cast<double>(list.commands().size());
}
BENCHMARK(DrawBoardFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
