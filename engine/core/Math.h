#pragma once

#include <cmath>

namespace engine {

struct Vec2 {
  float x = 0;
  float y = 0;
  friend bool operator==(const Vec2&, const Vec2&) = default;
};

// Positions are in canvas pixels unless a name says otherwise; x grows to the
// right and y grows downwards.
struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;
  friend bool operator==(const Vec3&, const Vec3&) = default;
  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend Vec3 operator/(Vec3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
};

// Four components from 0 to 1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;
  friend bool operator==(const Color&, const Color&) = default;
};

// An axis-aligned rectangle in canvas pixels, by its top-left corner.
struct Rect {
  float x = 0;
  float y = 0;
  float w = 0;
  float h = 0;
  bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
  Rect intersect(const Rect& o) const {
    const float left = std::fmax(x, o.x);
    const float top = std::fmax(y, o.y);
    const float right = std::fmin(x + w, o.x + o.w);
    const float bottom = std::fmin(y + h, o.y + o.h);
    return {left, top, std::fmax(0.0f, right - left), std::fmax(0.0f, bottom - top)};
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// The layout is designed on a 1080 x 1920 reference canvas; one world unit is
// 100 reference pixels.
inline constexpr float kCanvasWidth = 1080;
inline constexpr float kCanvasHeight = 1920;
inline constexpr float kPixelsPerWorldUnit = 100;
inline constexpr Rect kCanvasRect{0, 0, kCanvasWidth, kCanvasHeight};

}  // namespace engine
