#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/resources/PictureDecoder.h"

namespace wordslice {

// The pictures of a pack that the checker found whole and within the pack
// limits, decoded side by side on threads to tell those the game cannot
// show. Each such picture gets its line at the place the checker was at when
// it queued the picture, so that the lines keep the order of the files.
// Those queued to be judged are then handed, made small and in the order
// they came, to the judge, whose answer (empty for none) is their line.
class PictureDecodes {
 public:
  using Judge =
      std::function<std::string(const std::string& where, const engine::PictureThumbnail&)>;

  // About four of the largest pictures a pack may hold, or all of those of
  // the bundled pack.
  static constexpr std::uint64_t kQueuedBytes = std::uint64_t{64} * 1024 * 1024;

  // Holds at most about `queuedBytes` of pictures before it decodes them.
  explicit PictureDecodes(const engine::PictureDecoder& decoder,
                          std::uint64_t queuedBytes = kQueuedBytes)
      : decoder_(decoder), mostQueuedBytes_(queuedBytes) {}

  // The judge of the pictures queued to be judged.
  void judgeWith(Judge judge) { judge_ = std::move(judge); }
  // Queues a picture's bytes; `where` begins its line ("level_0 preview.png: ").
  // Decodes what is queued once it holds more bytes than it may.
  void add(std::string where, std::string bytes, std::vector<std::string>& problems,
           bool judged = false);
  // Decodes what is queued and puts the line of each picture that cannot be
  // shown into `problems`.
  void decodeInto(std::vector<std::string>& problems);

 private:
  struct Queued {
    std::string where;
    std::string bytes;
    std::size_t at = 0;  // the position of its line among the problems
    bool judged = false;
    std::string problem;  // the decoder's reason, once decoded
    engine::PictureThumbnail thumbnail;
    std::string line;  // the judge's line, once judged
  };
  const engine::PictureDecoder& decoder_;
  Judge judge_;
  std::vector<Queued> queued_;
  std::uint64_t mostQueuedBytes_;
  std::uint64_t queuedBytes_ = 0;
};

}  // namespace wordslice
