#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "engine/routine/Routine.h"

namespace engine {

class Component;

// Holds the suspended routines and resumes the due ones, oldest first. It
// owns them: a routine that ends or is cancelled goes with its frame.
class Scheduler {
 public:
  Scheduler() = default;
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  void add(Routine routine, const Component* owner, Clock::Micros now, std::uint64_t frame);
  // Resumes, once each, the routines that are due in this frame, and says
  // how many. Routines added meanwhile wait for a later frame.
  std::size_t resumeDue(Clock::Micros now, std::uint64_t frame);
  // The earliest clock time at which a waiting routine is due: the time a
  // routine waiting on seconds() resumes, or the time of the frame it began
  // waiting in for one waiting on the next frame (so due in the next frame).
  // Empty when no routine waits.
  std::optional<Clock::Micros> nextResume() const;
  // Ends every routine of `owner`; safe to call from inside a routine.
  void cancel(const Component* owner);
  std::size_t size() const;

 private:
  struct Task {
    Routine routine;
    const Component* owner;  // compared, never followed
    Clock::Micros resumeAt = 0;
    std::uint64_t earliestFrame = 0;
    bool cancelled = false;
  };
  static void schedule(Task& task, Clock::Micros now, std::uint64_t frame);
  void compact();

  // A deque, so that a task stays where it is while a routine that is
  // running adds others.
  std::deque<Task> tasks_;
  bool resuming_ = false;
};

}  // namespace engine
