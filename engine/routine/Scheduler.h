#pragma once

#include <cstdint>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {

class Component;

// Holds the suspended routines and resumes the due ones, oldest first.
class Scheduler {
 public:
  Scheduler() = default;
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;
  ~Scheduler();

  void add(Routine routine, const Component* owner, Clock::Micros now, std::uint64_t frame);
  // Resumes, once each, the routines that are due in this frame. Routines
  // added meanwhile wait for a later frame.
  void resumeDue(Clock::Micros now, std::uint64_t frame);
  // Ends every routine of `owner`; safe to call from inside a routine.
  void cancel(const Component* owner);
  std::size_t size() const;

 private:
  struct Task {
    Routine::Handle handle;
    const Component* owner;
    Clock::Micros resumeAt;
    std::uint64_t earliestFrame;
    bool cancelled;
  };
  static void schedule(Task& task, Clock::Micros now, std::uint64_t frame);
  void compact();

  std::vector<Task> tasks_;
  bool resuming_ = false;
};

}  // namespace engine
