#pragma once

#include <cstdint>
#include <functional>

namespace engine::web {

// When the saves' folder is written to the browser's storage: after every
// change, one sync at a time. A change during a sync asks for one more sync
// after it, however many changes come meanwhile, so the last change always
// reaches the storage and no two syncs ever run at once.
class SaveSync {
 public:
  // `start` begins a sync; the caller reports its end with finished().
  explicit SaveSync(std::function<void()> start) : start_(std::move(start)) {}

  // The folder changed.
  void changed();
  // The sync that was running has ended, stored or not.
  void finished(bool stored);

  bool running() const { return running_; }
  bool queued() const { return queued_; }
  std::uint64_t stored() const { return stored_; }
  std::uint64_t failed() const { return failed_; }

 private:
  std::function<void()> start_;
  bool running_ = false;
  bool queued_ = false;
  std::uint64_t stored_ = 0;
  std::uint64_t failed_ = 0;
};

}  // namespace engine::web
