#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/resources/PictureDecoder.h"

namespace wordslice {

// The pictures of a pack that the checker found whole and within the pack
// limits, decoded side by side on threads to tell those the game cannot
// show. Each such picture gets its line at the place the checker was at when
// it queued the picture, so that the lines keep the order of the files.
class PictureDecodes {
 public:
  // About four of the largest pictures a pack may hold, or all of those of
  // the bundled pack.
  static constexpr std::uint64_t kQueuedBytes = std::uint64_t{64} * 1024 * 1024;

  // Holds at most about `queuedBytes` of pictures before it decodes them.
  explicit PictureDecodes(const engine::PictureDecoder& decoder,
                          std::uint64_t queuedBytes = kQueuedBytes)
      : decoder_(decoder), mostQueuedBytes_(queuedBytes) {}

  // Queues a picture's bytes; `where` begins its line ("level_0 preview.png: ").
  // Decodes what is queued once it holds more bytes than it may.
  void add(std::string where, std::string bytes, std::vector<std::string>& problems);
  // Decodes what is queued and puts the line of each picture that cannot be
  // shown into `problems`.
  void decodeInto(std::vector<std::string>& problems);

 private:
  struct Queued {
    std::string where;
    std::string bytes;
    std::size_t at = 0;   // the position of its line among the problems
    std::string problem;  // the decoder's reason, once decoded
  };
  const engine::PictureDecoder& decoder_;
  std::vector<Queued> queued_;
  std::uint64_t mostQueuedBytes_;
  std::uint64_t queuedBytes_ = 0;
};

}  // namespace wordslice
