#include "game/levelpack/PictureDecodes.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>

namespace wordslice {

void PictureDecodes::add(std::string where, std::string bytes, std::vector<std::string>& problems,
                         bool judged) {
  queuedBytes_ += bytes.size();
  queued_.push_back({std::move(where), std::move(bytes), problems.size(), judged, {}, {}, {}});
  if (queuedBytes_ > mostQueuedBytes_) decodeInto(problems);
}

void PictureDecodes::decodeInto(std::vector<std::string>& problems) {
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i = next++; i < queued_.size(); i = next++)
      queued_[i].problem = queued_[i].judged && judge_
                               ? decoder_.decodeThumbnail(queued_[i].bytes, queued_[i].thumbnail)
                               : decoder_.decodeProblem(queued_[i].bytes);
  };
  // As many at once as the painter decodes: each may take 64 MB of pixels.
  const std::size_t workers =
      std::min<std::size_t>({queued_.size(), std::max(1u, std::thread::hardware_concurrency()), 8});
  std::vector<std::thread> threads;
  try {
    for (std::size_t i = 1; i < workers; ++i) threads.emplace_back(work);
  } catch (const std::system_error&) {
    // No more threads to be had: those there are do the rest.
  }
  work();
  for (std::thread& t : threads) t.join();
  // In the order they came: a judge may compare a picture with those before it.
  for (Queued& q : queued_) {
    if (q.problem.empty() && q.judged && judge_) {
      if (std::string told = judge_(q.where.substr(0, q.where.size() - 2), q.thumbnail);
          !told.empty())
        q.line = q.where + told;
    }
  }
  // From the last, so that the places of the earlier ones stay where they were.
  for (auto it = queued_.rbegin(); it != queued_.rend(); ++it) {
    if (it->problem.empty() && it->line.empty()) continue;
    problems.insert(
        problems.begin() + static_cast<std::ptrdiff_t>(it->at),
        it->problem.empty() ? it->line : it->where + "cannot be decoded (" + it->problem + ")");
  }
  queued_.clear();
  queuedBytes_ = 0;
}

}  // namespace wordslice
