#pragma once

#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Handle.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"

// Small helpers that the game's components share.
namespace wordslice {

// Sets a label's text; a label that is gone is skipped.
inline void setCaption(const engine::Handle<engine::Text>& label, std::string text) {
  if (engine::Text* t = label.get()) t->text = std::move(text);
}

// The first animation player of an object: on the object itself, then on its
// descendants, depth first.
inline engine::Animation* firstAnimation(engine::Node* node) {
  return node != nullptr ? node->componentInChildren<engine::Animation>() : nullptr;
}

// Plays a clip on the first animation player of an object, if it has one.
inline void playFirst(engine::Node* node, const std::string& clip) {
  if (engine::Animation* anim = firstAnimation(node)) anim->play(clip);
}

inline void setActive(const engine::Handle<engine::Node>& node, bool active) {
  if (engine::Node* n = node.get()) n->setActive(active);
}

}  // namespace wordslice
