/*
 * Keeps suspended routines in the order they were added and, on each pass, resumes those whose
 * frame and clock time have both come. While a pass runs, cancelling merely marks a task; marked
 * tasks are removed after it, so indexes and references stay good throughout.
 */
#include "engine/routine/Scheduler.h"

#include <algorithm>
#include <vector>

namespace engine {

// Even a wait of 0 lasts until the next frame. At clock time 1000 in frame 10, a duration of 300
// gives time 1300 and frame 11.
void Scheduler::schedule(Task& task, Clock::Micros now, std::uint64_t frame) {
  const Wait& wait = task.routine.waitingFor();
  task.earliestFrame = frame + 1;
  task.resumeAt = wait.kind == Wait::Kind::Duration ? now + wait.duration : now;
}

void Scheduler::add(Routine routine, const Component* owner, Clock::Micros now,
                    std::uint64_t frame) {
  if (routine.done()) return;  // ran to its end without waiting
  Task& task = tasks_.emplace_back(Task{std::move(routine), owner});
  schedule(task, now, frame);
}

std::size_t Scheduler::resumeDue(Clock::Micros now, std::uint64_t frame) {
  resuming_ = true;
  std::size_t resumed = 0;
  const std::size_t count = tasks_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (tasks_[i].cancelled) continue;
    if (frame < tasks_[i].earliestFrame || now < tasks_[i].resumeAt) continue;
    Task& task = tasks_[i];
    task.routine.resume();  // may add tasks and cancel any, none is removed meanwhile
    ++resumed;
    if (task.routine.done()) {
      task.cancelled = true;
    } else if (!task.cancelled) {
      schedule(task, now, frame);
    }
  }
  resuming_ = false;
  compact();
  return resumed;
}

std::optional<Clock::Micros> Scheduler::nextResume() const {
  std::optional<Clock::Micros> earliest;
  for (const Task& t : tasks_) {
    if (!t.cancelled && (!earliest || t.resumeAt < *earliest)) earliest = t.resumeAt;
  }
  return earliest;
}

void Scheduler::cancel(const Component* owner) {
  for (Task& t : tasks_) {
    if (t.owner == owner) t.cancelled = true;
  }
  if (!resuming_) compact();
}

void Scheduler::compact() {
  // Destroying a frame runs the destructors of its locals, which may call cancel; the routines are
  // therefore moved out first and die after the erase.
  std::vector<Routine> ended;
  for (Task& t : tasks_) {
    if (t.cancelled) ended.push_back(std::move(t.routine));
  }
  std::erase_if(tasks_, [](const Task& t) { return t.cancelled; });
  // The ended frames go here, once the list is whole again.
}

std::size_t Scheduler::size() const {
  return static_cast<std::size_t>(
      std::count_if(tasks_.begin(), tasks_.end(), [](const Task& t) { return !t.cancelled; }));
}

}  // namespace engine
