#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

// A list of listeners called in the order they were added. A listener added
// with an owner is skipped once that owner is destroyed. Listeners added while
// the event is being invoked are called from the next invocation on.
template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  void add(Listener listener) { listeners_.push_back({std::move(listener), {}, false}); }
  void add(const Tracked& owner, Listener listener) {
    listeners_.push_back({std::move(listener), owner.lifetime(), true});
  }
  void clear() { listeners_.clear(); }
  std::size_t size() const { return listeners_.size(); }

  void invoke(Args... args) {
    const std::size_t count = listeners_.size();
    for (std::size_t i = 0; i < count && i < listeners_.size(); ++i) {
      const Entry& e = listeners_[i];
      if (e.owned && e.owner.expired()) continue;
      Listener copy = e.listener;  // the listener may clear this event
      copy(args...);
    }
  }

 private:
  struct Entry {
    Listener listener;
    std::weak_ptr<void> owner;
    bool owned;
  };
  std::vector<Entry> listeners_;
};

}  // namespace engine
