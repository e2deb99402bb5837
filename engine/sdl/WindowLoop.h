#pragma once

#include <functional>
#include <optional>

namespace engine {
class World;
}

namespace engine::sdl {

class Window;

// Runs the game in its window until it quits, the window is closed, or
// `frames` frames have been shown: events, one frame of the world on the
// real clock, drawing, pacing. Returns the number of frames run.
int runInWindow(World& world, Window& window, std::optional<int> frames = std::nullopt,
                const std::function<void()>& beforeFrame = {});

}  // namespace engine::sdl
