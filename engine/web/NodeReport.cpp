/*
 * Builds the reports by appending to one string: a depth-first walk from each root adds an object
 * per node on the canvas and hands its path down to the children. Names and label texts are
 * escaped on the way in. Nothing is kept between calls.
 */
#include "engine/web/NodeReport.h"

#include <cstdio>

#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/widgets/Text.h"

namespace engine::web {
namespace {

std::string number(float v) {
  char out[32];
  std::snprintf(out, sizeof out, "%.2f", static_cast<double>(v));
  return out;
}

// The comparisons are strict, so a rectangle that only touches an edge, or has no area, is left
// out.
bool onCanvas(const Rect& r, const Letterbox& box) {
  return r.w > 0 && r.h > 0 && r.x < kCanvasWidth && r.y < box.canvasHeight && r.x + r.w > 0 &&
         r.y + r.h > 0;
}

void report(const Node& node, const std::string& parentPath, const Letterbox& box,
            float pixelsPerCss, std::string& out) {
  // Returning here leaves out the whole subtree, including children that are themselves active.
  if (!node.activeSelf()) return;
  const std::string path = parentPath.empty() ? node.name() : parentPath + "/" + node.name();
  const Rect canvas = node.canvasRect();
  if (onCanvas(canvas, box)) {
    const Rect r = box.toOutput(canvas);
    const float k = pixelsPerCss > 0 ? 1 / pixelsPerCss : 1;
    const auto* label = node.component<Text>();
    // The string starts as "[", so a length above 1 means an object is already there.
    if (out.size() > 1) out += ',';
    out += "{\"path\":" + jsonString(path) +
           ",\"text\":" + jsonString(label != nullptr ? label->text : "") +
           ",\"x\":" + number(r.x * k) + ",\"y\":" + number(r.y * k) + ",\"w\":" + number(r.w * k) +
           ",\"h\":" + number(r.h * k) + "}";
  }
  // Children are visited even when their parent is off the canvas, since they may lie on it.
  for (std::size_t i = 0; i < node.childCount(); ++i)
    report(node.child(i), path, box, pixelsPerCss, out);
}

}  // namespace

std::string jsonString(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    // Where char is signed, UTF-8 bytes from 0x80 up would be negative and be escaped as control
    // characters; unsigned, they pass through unchanged.
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string nodesJson(const World& world, const Letterbox& box, float pixelsPerCss) {
  std::string out = "[";
  for (std::size_t i = 0; i < world.rootCount(); ++i)
    report(world.root(i), "", box, pixelsPerCss, out);
  return out + "]";
}

std::string sceneJson(const World& world) {
  return "{\"index\":" + std::to_string(world.activeBuildIndex()) +
         ",\"name\":" + jsonString(world.activeSceneName()) + "}";
}

}  // namespace engine::web
