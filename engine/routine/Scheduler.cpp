#include "engine/routine/Scheduler.h"

#include <algorithm>

namespace engine {

Scheduler::~Scheduler() {
  for (Task& t : tasks_) t.handle.destroy();
}

void Scheduler::schedule(Task& task, Clock::Micros now, std::uint64_t frame) {
  const Wait& wait = task.handle.promise().wait;
  task.earliestFrame = frame + 1;
  task.resumeAt = wait.kind == Wait::Kind::Duration ? now + wait.duration : now;
}

void Scheduler::add(Routine routine, const Component* owner, Clock::Micros now,
                    std::uint64_t frame) {
  if (routine.done()) return;  // ran to its end without waiting
  Task task{routine.release(), owner, 0, 0, false};
  schedule(task, now, frame);
  tasks_.push_back(task);
}

void Scheduler::resumeDue(Clock::Micros now, std::uint64_t frame) {
  resuming_ = true;
  const std::size_t count = tasks_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (tasks_[i].cancelled) continue;
    if (frame < tasks_[i].earliestFrame || now < tasks_[i].resumeAt) continue;
    const Routine::Handle h = tasks_[i].handle;
    h.resume();  // may add tasks: index, never hold a reference across this
    if (h.done()) {
      tasks_[i].cancelled = true;
    } else if (!tasks_[i].cancelled) {
      schedule(tasks_[i], now, frame);
    }
  }
  resuming_ = false;
  compact();
}

void Scheduler::cancel(const Component* owner) {
  for (Task& t : tasks_) {
    if (t.owner == owner) t.cancelled = true;
  }
  if (!resuming_) compact();
}

void Scheduler::compact() {
  auto gone = std::stable_partition(tasks_.begin(), tasks_.end(),
                                    [](const Task& t) { return !t.cancelled; });
  for (auto it = gone; it != tasks_.end(); ++it) it->handle.destroy();
  tasks_.erase(gone, tasks_.end());
}

std::size_t Scheduler::size() const {
  return static_cast<std::size_t>(
      std::count_if(tasks_.begin(), tasks_.end(), [](const Task& t) { return !t.cancelled; }));
}

}  // namespace engine
