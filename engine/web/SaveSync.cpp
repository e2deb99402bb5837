/*
 * Two flags serialise the syncs: changed() starts or queues one, and finished() counts the result
 * and starts the queued one.
 */
#include "engine/web/SaveSync.h"

namespace engine::web {

void SaveSync::changed() {
  if (running_) {
    queued_ = true;
    return;
  }
  running_ = true;
  start_();
}

void SaveSync::finished(bool stored) {
  if (!running_) return;
  ++(stored ? stored_ : failed_);
  // Cleared first, or changed() below would only queue again.
  running_ = false;
  if (queued_) {
    queued_ = false;
    changed();
  }
}

}  // namespace engine::web
