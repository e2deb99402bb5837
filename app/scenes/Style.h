#pragma once

#include "engine/core/Math.h"

// The look shared by every scene: colours, sizes and corner radii.
namespace wordslice::app::style {

using engine::Color;

inline constexpr Color kBackground{0.99f, 0.96f, 0.89f, 1};
inline constexpr Color kInk{0.22f, 0.22f, 0.28f, 1};
// The bars beside the canvas, and the notice that fills the screen with them.
inline constexpr Color kNight{0.06f, 0.06f, 0.08f, 1};
inline constexpr Color kSoftInk{0.45f, 0.45f, 0.52f, 1};
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kCard{1, 1, 1, 1};
inline constexpr Color kShade{0.1f, 0.08f, 0.15f, 0.55f};
inline constexpr Color kPlay{0.97f, 0.63f, 0.03f, 1};  // palette orange
inline constexpr Color kAccent{0.33f, 0.76f, 1, 1};    // palette sky blue
inline constexpr Color kChosen{0.52f, 0.25f, 1, 1};    // palette violet
inline constexpr Color kGood{0, 0.8f, 0.29f, 1};       // palette green
inline constexpr Color kWarning{1, 0.32f, 0, 1};       // palette red-orange
inline constexpr Color kUnchosen{0.93f, 0.91f, 0.86f, 1};

inline constexpr float kTitleSize = 120;
inline constexpr float kHeadingSize = 60;
inline constexpr float kButtonSize = 64;
inline constexpr float kBodySize = 48;
inline constexpr float kSmallSize = 40;

inline constexpr float kRadius = 36;
inline constexpr float kPillRadius = 60;

}  // namespace wordslice::app::style
