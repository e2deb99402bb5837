#include <atomic>

#include <gtest/gtest.h>

#include "game/levelpack/PictureDecodes.h"

namespace {

// Refuses every picture whose bytes begin with "bad".
class FakeDecoder final : public engine::PictureDecoder {
 public:
  std::string decodeProblem(std::string_view bytes) const override {
    ++decoded;
    return bytes.starts_with("bad") ? "refused" : "";
  }
  mutable std::atomic<int> decoded{0};
};

// A queue that fills up is decoded at once, and each line, whenever it is
// decoded, goes where the checker was when it queued the picture.
TEST(PictureDecodesTest, LinesKeepThePlaceOfTheirPicturesWhenTheQueueFillsUp) {
  const FakeDecoder decoder;
  wordslice::PictureDecodes decodes(decoder, 10);
  std::vector<std::string> problems{"a"};
  decodes.add("1: ", "bad", problems);
  problems.push_back("b");
  decodes.add("2: ", "good", problems);
  decodes.add("3: ", "bad, and long", problems);
  EXPECT_EQ(decoder.decoded, 3) << "more than 10 bytes queued";
  problems.push_back("c");
  decodes.add("4: ", "bad", problems);
  decodes.add("5: ", "bad", problems);
  decodes.decodeInto(problems);
  EXPECT_EQ(decoder.decoded, 5);
  EXPECT_EQ(problems,
            (std::vector<std::string>{
                "a", "1: cannot be decoded (refused)", "b", "3: cannot be decoded (refused)", "c",
                "4: cannot be decoded (refused)", "5: cannot be decoded (refused)"}));
}

}  // namespace
