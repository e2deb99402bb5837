/*
 * Runs checkPack over whole and spoilt level packs and compares the lines it returns with the
 * wording expected. Most tests write a sound pack into a temporary folder with writeWholeLevel,
 * spoil one thing in it and look for the lines about that thing. All of them go through
 * problemsOf, which uses the real SDL decoder unless a test hands in its own. The spoilt pictures
 * are made by cutting files, changing bytes or rebuilding PNG chunks, so that a chosen stage of
 * the check is the one to object.
 */
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <tuple>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/resources/PictureHeader.h"
#include "engine/resources/Resources.h"
#include "engine/sdl/PictureDecoder.h"
#include "engine/text/Utf8.h"
#include "game/levelpack/PackCheck.h"
#include "tests/support/GameHarness.h"
#include "tests/support/PictureFiles.h"

namespace {

namespace fs = std::filesystem;
using testing_support::PngChunk;
using testing_support::readFile;
using testing_support::writeFile;

// Checked as the levels tool checks, every picture decoded by the game's decoder.
std::vector<std::string> problemsOf(
    const std::string& folder, int& levels,
    const engine::PictureDecoder& decoder = engine::sdl::SdlPictureDecoder()) {
  // The checker sets levels, the count of levels it found. The default decoder is a temporary that
  // lives until the caller's full expression ends, which covers the whole check.
  const engine::Resources pack(std::make_unique<engine::FolderAssetSource>(folder));
  return wordslice::checkPack(pack, decoder, levels);
}

// Matches a whole line, so a change of wording in the checker fails the tests that quote it.
bool has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// One problem to a line, for the message of a failed expectation.
std::string joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& l : lines) all += l + "\n";
  return all;
}

// A real picture file, for the cases that cut it, damage it or make it claim another size.
std::string fixturePng() {
  return readFile(testing_support::fixtureLevels() + "/level_0/image/01.png");
}

// A whole PNG file of side x side pixels of one grey (and opacity).
const std::string& squarePng(std::uint32_t side, std::uint8_t grey = 0x80,
                             std::uint8_t alpha = 255) {
  // Kept for the whole run, as the same pictures are written again for pack after pack. A map does
  // not move its entries, so a returned reference stays valid while more pictures are made.
  static std::map<std::tuple<std::uint32_t, std::uint8_t, std::uint8_t>, std::string> made;
  // The entry goes in with an empty string first, and isNew tells whether the picture still has to
  // be made.
  auto [it, isNew] = made.try_emplace({side, grey, alpha});
  if (isNew) it->second = testing_support::greyPng(side, grey, alpha);
  return it->second;
}

// The grey of word w's picture (from 1) in level n: each picture of a pack
// of up to six levels its own, and all darker than the tile they lie in.
std::uint8_t pictureGrey(int level, int w) { return static_cast<std::uint8_t>(level * 21 + w); }

// A whole JPEG file of side x side pixels, as SDL_image saves one.
std::string squareJpeg(int side, const testing_support::TempDir& folder) {
  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, side, side, 24, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
  // This lies in the root of the given folder. When that folder is the pack itself, the file
  // stands beside level_0 and not in it, and the checker tells nothing about it.
  const std::string path = folder.file("made.jpg");
  // A failure gives an empty string, which a caller would write out as an empty file.
  if (!surface || IMG_SaveJPG(surface.get(), path.c_str(), 90) != 0) return {};
  return readFile(path);
}

// Two digits at least: 7 gives "07.png" and 12 gives "12.png".
std::string pictureName(int n) { return (n < 10 ? "0" : "") + std::to_string(n) + ".png"; }

// A level as the checker wants it: twenty words in seven languages, of each
// language's letters and of no other level (two letters name the level and
// the word), twenty pictures, each its own, and a preview of the pack's sizes.
void writeWholeLevel(const fs::path& level, int number = 0) {
  fs::create_directories(level / "text");
  fs::create_directories(level / "image");
  // Twenty letters, one for each word. The level number picks from them too, so it must stay below
  // 20. In UTF-32 one index is one letter, which would not hold for UTF-8 bytes.
  const std::u32string cyrillic = U"АБВГДЕЖЗИКЛМНОПРСТУФ";
  // This line is 15 bytes long with its line break, and the byte order mark test cuts off exactly
  // that many. Change the two together.
  std::string words = "# twenty words\n";
  for (int w = 0; w < 20; ++w) {
    // The first letter names the level and the second the word: level 1, word index 2 gives "BC",
    // hence WORDBC.
    const std::string latin = {static_cast<char>('A' + number), static_cast<char>('A' + w)};
    const std::u32string russian = {cyrillic[static_cast<std::size_t>(number)],
                                    cyrillic[static_cast<std::size_t>(w)]};
    // Six of the languages get the same Latin word, which is no repeat, because words are compared
    // within one language.
    for (const char* key : {"e:", "f:", "r:", "s:", "p:", "g:", "i:"}) {
      const bool ru = std::string(key) == "r:";
      words +=
          std::string(key) + (ru ? "СЛОВО" + engine::text::encode(russian) : "WORD" + latin) + "\n";
    }
  }
  writeFile((level / "text" / "words.txt").string(), words);
  // Level 0 has greys 1 to 20, level 1 has 22 to 41, and level 5 has 106 to 125, so no two
  // pictures are alike. Even 125 keeps its distance from 171, the grey of the tile.
  for (int i = 1; i <= 20; ++i)
    writeFile((level / "image" / pictureName(i)).string(),
              squarePng(wordslice::kPictureSide, pictureGrey(number, i)));
  writeFile((level / "preview.png").string(), squarePng(wordslice::kPreviewSide));
}

TEST(PackCheckTest, TheBundledPackIsWhole) {
  int levels = 0;
  const auto problems = problemsOf(testing_support::gameAssets() + "/levels", levels);
  // A lower bound, so the pack may grow without a change here, while a gap in the numbering would
  // end the count early and fail.
  EXPECT_GE(levels, 43);
  EXPECT_TRUE(problems.empty()) << joined(problems);
}

// The test pack breaks the rules on purpose.
TEST(PackCheckTest, ABrokenPackIsToldLineByLine) {
  int levels = 0;
  // The fixture serves other tests as well, so a few telling lines are looked for instead of the
  // full list.
  const auto problems = problemsOf(testing_support::fixtureLevels(), levels);
  EXPECT_EQ(levels, 3);
  EXPECT_TRUE(has(problems, "level_0 en: word CAT comes twice"));
  EXPECT_TRUE(has(problems, "level_1 en: word 2 is empty"));
  EXPECT_TRUE(has(problems, "level_1: 4 pictures for 20 words"));
  EXPECT_TRUE(has(problems, "level_2 it: 0 words, 20 expected")) << "a language missing";
  EXPECT_FALSE(has(problems, "level_0: no preview.png"));
}

TEST(PackCheckTest, AFolderWithoutLevelsIsNoPack) {
  testing_support::TempDir empty;
  int levels = 0;
  // The missing first level is the one thing told; nothing follows about words or pictures.
  EXPECT_EQ(problemsOf(empty.path(), levels),
            std::vector<std::string>{"no level_0 folder: not a level pack"});
}

// A word list saved with a byte order mark is fine; a JPEG picture, which
// the game shows, is not the PNG the pack holds, and leaves its PNG missing.
TEST(PackCheckTest, AByteOrderMarkIsNoProblemAndAJpegPictureIsNoPng) {
  testing_support::TempDir pack;
  const fs::path level = fs::path(pack.path()) / "level_0";
  writeWholeLevel(level);
  const std::string words = (level / "text" / "words.txt").string();
  // Without the remark line, so that "e:word0" comes first, after the mark.
  writeFile(words, "\xEF\xBB\xBF" + readFile(words).substr(15));
  fs::remove(level / "image" / "02.png");
  // The JPEG has the pack's own picture size, so no line about its size joins the two expected.
  // Those come in the order of the file names, 02.jpg before 02.png.
  writeFile((level / "image" / "02.jpg").string(), squareJpeg(512, pack));
  int levels = 0;
  const auto problems = problemsOf(pack.path(), levels);
  EXPECT_EQ(levels, 1);
  EXPECT_EQ(problems, (std::vector<std::string>{"level_0 image/02.jpg: a JPEG picture, not a PNG",
                                                "level_0 image/02.png: missing"}))
      << joined(problems);
}

// What the game would play but the pack must not hold: a word that another
// level has in the same language, a character outside the language's
// alphabet or a lower-case one, a picture missing, of a size other than
// the pack's, fading into the tile or in the pack twice.
TEST(PackCheckTest, WhatThePackMustNotHoldIsTold) {
  // Here spoil gets the root of a pack of two levels, and told is the complete list of lines in
  // their order.
  struct Case {
    const char* what;
    std::function<void(const fs::path& pack)> spoil;
    std::vector<std::string> told;
  };
  // Replaces the first match. The language key belongs in from, because the same Latin word stands
  // under six keys. A word that is not in the file makes replace throw std::out_of_range, so a
  // mistyped case cannot pass unnoticed.
  const auto replaceWord = [](const fs::path& level, const std::string& from,
                              const std::string& to) {
    const std::string file = (level / "text" / "words.txt").string();
    std::string text = readFile(file);
    text.replace(text.find(from), from.size(), to);
    writeFile(file, text);
  };
  const std::vector<Case> cases{
      {"level 1 has level 0's third English word, and its third German one",
       [&](const fs::path& pack) {
         // WORDBC is level 1's third word and WORDAC level 0's. The later level is the one told,
         // naming the earlier.
         replaceWord(pack / "level_1", "e:WORDBC", "e:WORDAC");
         replaceWord(pack / "level_1", "g:WORDBC", "g:WORDAC");
       },
       {"level_1 en: word WORDAC is also in level_0",
        "level_1 ge: word WORDAC is also in level_0"}},
      {"letters of another alphabet, a blank and a hyphen",
       [&](const fs::path& pack) {
         // The lines come by language and not in the order of these edits. One character is told
         // for a word: KOT is written in three Latin letters, yet its line names just the K.
         replaceWord(pack / "level_0", "e:WORDAA", "e:CAFÉ");
         replaceWord(pack / "level_0", "r:СЛОВОАБ", "r:KOT");
         replaceWord(pack / "level_0", "s:WORDAC", "s:TÉ VERDE");
         replaceWord(pack / "level_0", "f:WORDAD", "f:ARC-EN-CIEL");
       },
       {"level_0 en: word CAFÉ has \"É\", not a letter of its alphabet",
        "level_0 fr: word ARC-EN-CIEL has \"-\", not a letter of its alphabet",
        "level_0 ru: word KOT has \"K\", not a letter of its alphabet",
        "level_0 sp: word TÉ VERDE has \" \", not a letter of its alphabet"}},
      {"a lower-case letter, which the game's upper case keeps: the German ß",
       [&](const fs::path& pack) {
         // Upper-casing leaves ß as it is, so it is told as a lower-case letter. FUSSBALL, further
         // down, is accepted.
         replaceWord(pack / "level_1", "g:WORDBA", "g:FUßBALL");
         replaceWord(pack / "level_1", "g:WORDBB", "g:STRAßE");
       },
       {"level_1 ge: word FUßBALL has \"ß\", a lower-case letter",
        "level_1 ge: word STRAßE has \"ß\", a lower-case letter"}},
      {"pictures that fade into the tile's grey: of its grey, and transparent",
       [](const fs::path& pack) {
         // 171 is the grey of the tile itself, so the distance is 0.
         writeFile((pack / "level_0" / "image" / "02.png").string(),
                   squarePng(wordslice::kPictureSide, 171));
         // Black but fully transparent: the tile shows through, so the distance is again 0 and not
         // that of black.
         writeFile((pack / "level_1" / "image" / "04.png").string(),
                   squarePng(wordslice::kPictureSide, 0, 0));
       },
       {"level_0 image/02.png: its edge is 0.000 from the tile's grey, less than 0.12: it "
        "fades into the tile",
        "level_1 image/04.png: its edge is 0.000 from the tile's grey, less than 0.12: it "
        "fades into the tile"}},
      {"the same picture in two levels, and twice in one",
       [](const fs::path& pack) {
         // Copies of a file's bytes. The picture that comes later in the pack is told, with the
         // name of the earlier one.
         const std::string first = readFile((pack / "level_0" / "image" / "05.png").string());
         writeFile((pack / "level_1" / "image" / "09.png").string(), first);
         writeFile((pack / "level_1" / "image" / "11.png").string(),
                   readFile((pack / "level_1" / "image" / "10.png").string()));
       },
       {"level_1 image/09.png: the same picture as level_0 image/05.png",
        "level_1 image/11.png: the same picture as level_1 image/10.png"}},
      {"a picture named out of the row",
       [](const fs::path& pack) {
         // There are still twenty pictures, so the count is not told; the gap at 07 is.
         fs::rename(pack / "level_0" / "image" / "07.png", pack / "level_0" / "image" / "21.png");
       },
       {"level_0 image/07.png: missing"}},
      {"a picture and a preview of the wrong size",
       [](const fs::path& pack) {
         // The two sizes are swapped, 256 for a picture and 512 for the preview, so each file is
         // held to its own size.
         writeFile((pack / "level_1" / "image" / "03.png").string(), squarePng(256));
         writeFile((pack / "level_1" / "preview.png").string(), squarePng(512));
       },
       {"level_1 image/03.png: 256x256 pixels, 512x512 expected",
        "level_1 preview.png: 512x512 pixels, 256x256 expected"}},
  };
  for (const Case& c : cases) {
    testing_support::TempDir pack;
    writeWholeLevel(fs::path(pack.path()) / "level_0", 0);
    // The second level gives the cases a neighbour to repeat words and pictures from. Its number
    // makes its own words and greys differ from level 0's.
    writeWholeLevel(fs::path(pack.path()) / "level_1", 1);
    c.spoil(pack.path());
    int levels = 0;
    // The lists must be equal, so a line too many fails as much as a line missing.
    EXPECT_EQ(problemsOf(pack.path(), levels), c.told) << c.what;
  }
  // Each of these words is of its language's letters.
  testing_support::TempDir pack;
  const fs::path level = fs::path(pack.path()) / "level_0";
  writeWholeLevel(level);
  // One word for each language but English, most of them with a letter plain A to Z lacks, such as
  // Œ, Ё, Ñ, Ç or È.
  for (const auto& [from, to] :
       std::vector<std::pair<std::string, std::string>>{{"f:WORDAA", "f:CŒUR"},
                                                        {"r:СЛОВОАА", "r:ЁЖ"},
                                                        {"s:WORDAA", "s:PIÑATA"},
                                                        {"p:WORDAA", "p:MAÇÃ"},
                                                        {"g:WORDAA", "g:FUSSBALL"},
                                                        {"i:WORDAA", "i:CAFFÈ"}})
    replaceWord(level, from, to);
  int levels = 0;
  // The check in the message runs only when the expectation fails, as gtest does not evaluate it
  // otherwise.
  EXPECT_TRUE(problemsOf(pack.path(), levels).empty()) << joined(problemsOf(pack.path(), levels));
}

// Whatever a pack holds, the checker says what the game will refuse, and
// quickly: nothing too large is read.
TEST(PackCheckTest, WhatTheGameRefusesIsTold) {
  // Here spoil gets the one level's folder, and told is a choice of lines: a word list that is not
  // read, for one, leaves several languages without words, and a case names just one of them.
  struct Case {
    const char* what;
    std::function<void(const fs::path& level)> spoil;
    std::vector<std::string> told;
  };
  const auto image = [](const fs::path& level, const std::string& name) {
    return (level / "image" / name).string();
  };
  // In the first case 50 << 20 is 52,428,800 bytes, far over the limit of 65,536. Growing the file
  // with resize_file fills it with zeros, so no such text has to be built.
  const std::vector<Case> cases{
      {"a word list of 50 MB",
       [](const fs::path& level) { fs::resize_file(level / "text" / "words.txt", 50 << 20); },
       {"level_0 text/words.txt: larger than 65536 bytes, not read",
        "level_0 en: 0 words, 20 expected"}},
      {"a word list of too many lines",
       [](const fs::path& level) {
         // The list is about 1.4 kB, so 10,000 more bytes keep it under the size limit, and the
         // limit of 1000 lines is the one met.
         std::ofstream(level / "text" / "words.txt", std::ios::app) << std::string(10000, '\n');
       },
       {"level_0 text/words.txt: more than 1000 lines, not read",
        "level_0 it: 0 words, 20 expected"}},
      {"a word of 60,000 letters, within the word list's limits",
       [](const fs::path& level) {
         const std::string file = (level / "text" / "words.txt").string();
         std::string text = readFile(file);
         // With 60,000 letters the file comes to some 61 kB, still below 65,536 bytes, so the
         // limit on a word's length is reached rather than the one on the file.
         text.replace(text.find("e:WORDAA"), 8, "e:" + std::string(60000, 'W'));
         writeFile(file, text);
       },
       {"level_0 en: word 1 has 60000 letters, more than 64"}},
      {"a link that leads nowhere, which still counts as the third picture",
       [&](const fs::path& level) {
         fs::remove(image(level, "03.png"));
         // The target is relative to the image folder, where no gone.png exists.
         fs::create_symlink("gone.png", image(level, "03.png"));
       },
       {"level_0 image/03.png: a link that leads nowhere"}},
      {"a folder named as a picture, which still counts as the fourth",
       [&](const fs::path& level) {
         fs::remove(image(level, "04.png"));
         fs::create_directory(image(level, "04.png"));
       },
       {"level_0 image/04.png: a folder, not a file"}},
      {"a PNG cut short",
       [&](const fs::path& level) {
         // The signature and the header chunk take 33 bytes, so a cut at 40 falls inside the next
         // chunk's length and type.
         writeFile(image(level, "05.png"), fixturePng().substr(0, 40));
       },
       {"level_0 image/05.png: a PNG picture cut short"}},
      {"a PNG whose chunk is damaged",
       [&](const fs::path& level) {
         std::string png = fixturePng();
         // The second chunk's data begin at byte 41, so this byte lies within them. The chunk's
         // checksum stays as it was and no longer matches.
         png[42] = static_cast<char>(png[42] ^ 0x55);  // in the pixels
         writeFile(image(level, "05.png"), png);
       },
       {"level_0 image/05.png: a damaged PNG picture (chunk IDAT)"}},
      {"a text named as a picture",
       [&](const fs::path& level) { writeFile(image(level, "06.png"), "GIF89a, or so"); },
       {"level_0 image/06.png: not a PNG, JPEG or WebP picture"}},
      {"a PNG of 20000 x 20000",
       [&](const fs::path& level) {
         // The header alone claims the size while the file stays small, so the refusal has to come
         // from the header, before any decoding.
         writeFile(image(level, "07.png"),
                   testing_support::pngClaiming(fixturePng(), 20000, 20000));
       },
       {"level_0 image/07.png: 20000x20000 pixels, more than 4096x4096, not decoded"}},
      {"a JPEG too wide, and one cut short",
       [&](const fs::path& level) {
         // The PNGs make way for JPEGs of the same numbers, which keeps the level at twenty
         // pictures.
         fs::remove(image(level, "08.png"));
         fs::remove(image(level, "09.png"));
         // One side over 4096 is enough, however short the other is.
         writeFile(image(level, "08.jpg"), testing_support::jpegSkeleton(5000, 10));
         const std::string whole = testing_support::jpegSkeleton(10, 10);
         writeFile(image(level, "09.jpeg"), whole.substr(0, whole.size() - 4));
       },
       {"level_0 image/08.jpg: 5000x10 pixels, more than 4096x4096, not decoded",
        "level_0 image/09.jpeg: a JPEG picture cut short"}},
      {"a preview that is no picture",
       [](const fs::path& level) { writeFile((level / "preview.png").string(), ""); },
       {"level_0 preview.png: not a PNG, JPEG or WebP picture"}},
  };
  for (const Case& c : cases) {
    testing_support::TempDir pack;
    const fs::path level = fs::path(pack.path()) / "level_0";
    writeWholeLevel(level);
    c.spoil(level);
    int levels = 0;
    const auto problems = problemsOf(pack.path(), levels);
    for (const std::string& line : c.told)
      EXPECT_TRUE(has(problems, line)) << c.what << ":\n" << joined(problems);
    // A line stays short whatever the pack holds; the word of 60,000 letters, for example, is told
    // by its number and length and not quoted.
    for (const std::string& line : problems) EXPECT_LT(line.size(), 200u) << c.what;
    // A picture that cannot be used still counts as one of the twenty.
    EXPECT_FALSE(has(problems, "level_0: 19 pictures for 20 words")) << c.what;
  }
}

// Files whose chunks and header read well, with their checksums right, but
// that no decoder takes: the game shows their placeholders, and the checker
// says so with the decoder's reason.
TEST(PackCheckTest, APictureThatDoesNotDecodeIsToldWithTheDecodersReason) {
  using Spoil = std::function<std::string(const std::string& png)>;
  // Sets one byte of the first chunk, which in a PNG is the header: byte 8 is the bit depth, 9 the
  // colour type and 12 the interlace method.
  const auto header = [](std::size_t at, char value) -> Spoil {
    // Captured by value, because the returned function is called long after at and value are gone.
    return [=](const std::string& png) {
      return testing_support::withChunks(
          png, [&](std::vector<PngChunk>& chunks) { chunks.at(0).data.at(at) = value; });
    };
  };
  // Changes the picture's rows as they are before compression, filter bytes included. Again a copy
  // of change is kept, since the argument does not outlive this call.
  const auto rows = [](const std::function<void(std::string&)>& change) -> Spoil {
    return [=](const std::string& png) { return testing_support::withRows(png, change); };
  };
  struct Case {
    const char* what;
    Spoil spoil;
  };
  const std::vector<Case> cases{
      {"pixel data that is no zlib stream (a deflate block of a type that does not exist)",
       [](const std::string& png) {
         // The first two bytes of the data are the zlib header, so byte 2 opens the first deflate
         // block. With all its bits set the block type is 3, which deflate reserves.
         return testing_support::withChunks(
             png, [](std::vector<PngChunk>& chunks) { chunks.at(1).data.at(2) = '\xFF'; });
       }},
      {"half the rows", rows([](std::string& r) { r.resize(r.size() / 2); })},
      {"a row of filter type 7", rows([](std::string& r) { r.at(0) = 7; })},
      {"colour type 5", header(9, 5)},
      {"bit depth 3", header(8, 3)},
      {"interlace method 2", header(12, 2)},
      {"a palette picture without its palette", header(9, 3)},
  };
  for (const Case& c : cases) {
    testing_support::TempDir pack;
    const fs::path level = fs::path(pack.path()) / "level_0";
    writeWholeLevel(level);
    const std::string picture = c.spoil(squarePng(wordslice::kPictureSide));
    // Guards the case itself: had the header check something to say, the decoder's answer would
    // not be what is tested.
    ASSERT_EQ(engine::pictureProblem(picture), "") << c.what << ": its header reads well";
    writeFile((level / "image" / "05.png").string(), picture);
    writeFile((level / "preview.png").string(), c.spoil(squarePng(wordslice::kPreviewSide)));
    int levels = 0;
    const auto problems = problemsOf(pack.path(), levels);
    // The picture and the preview are spoilt in the same way, and nothing else in the level is
    // wrong.
    ASSERT_EQ(problems.size(), 2u) << c.what << ":\n" << joined(problems);
    const std::string told = "level_0 image/05.png: cannot be decoded (";
    // Only the beginning is fixed here, as the reason is the decoder's own text and may differ
    // with its release.
    EXPECT_EQ(problems[0].substr(0, told.size()), told) << c.what;
    // One character past the prefix would be just the closing bracket, so more than that means a
    // reason is given.
    EXPECT_GT(problems[0].size(), told.size() + 1) << c.what << ": the decoder's reason";
    // The same damage must bring the same reason for the preview, so the rest of the first line is
    // reused.
    EXPECT_EQ(problems[1],
              "level_0 preview.png: cannot be decoded (" + problems[0].substr(told.size()))
        << c.what;
  }
  // The same palette picture with its palette shows, and a JPEG without the
  // tables its data needs does not.
  testing_support::TempDir pack;
  const fs::path level = fs::path(pack.path()) / "level_0";
  writeWholeLevel(level);
  writeFile((level / "image" / "05.png").string(),
            testing_support::withChunks(header(9, 3)(squarePng(wordslice::kPictureSide)),
                                        [](std::vector<PngChunk>& chunks) {
                                          std::string grey;
                                          // Entry i is the grey (i, i, i), three bytes each, 768
                                          // in all.
                                          for (int i = 0; i < 256; ++i)
                                            grey += std::string(3, static_cast<char>(i));
                                          // Right after the header, because a PNG palette has to
                                          // come before the pixel data.
                                          chunks.insert(chunks.begin() + 1, {"PLTE", grey});
                                        }));
  fs::remove(level / "image" / "06.png");
  // It has the pack's size and a readable header, so decoding is the step that fails.
  writeFile((level / "image" / "06.jpg").string(), testing_support::jpegSkeleton(512, 512));
  int levels = 0;
  const auto problems = problemsOf(pack.path(), levels);
  // Picture 05 is in none of the lines, which shows the palette made it readable. The JPEG brings
  // two lines, and the PNG it replaced a third.
  ASSERT_EQ(problems.size(), 3u) << joined(problems);
  // A search from the end that may match at 0 alone, which makes it a test of the line's
  // beginning.
  EXPECT_EQ(problems[0].rfind("level_0 image/06.jpg: cannot be decoded (", 0), 0u) << problems[0];
  EXPECT_EQ(problems[1], "level_0 image/06.jpg: a JPEG picture, not a PNG");
  EXPECT_EQ(problems[2], "level_0 image/06.png: missing");
}

// Every picture within the pack limits is decoded, level pictures and the
// preview, PNG and JPEG alike; none past them, nor one whose header the
// checker refuses. The lines stay in the order of the files.
TEST(PackCheckTest, EveryPictureWithinTheLimitsAndNoOtherIsDecoded) {
  // Stands in for the real decoder: it counts its calls and refuses whatever contains a marker
  // text, so the test can tell which pictures reached it.
  class FakeDecoder final : public engine::PictureDecoder {
   public:
    std::string decodeProblem(std::string_view bytes) const override {
      ++decoded;
      return bytes.find("refuse me") != std::string_view::npos ? "the decoder's reason" : "";
    }
    // Mutable because decodeProblem is const, and atomic so the count stays right should the
    // checker decode on several threads.
    mutable std::atomic<int> decoded{0};
  };
  testing_support::TempDir pack;
  const fs::path level = fs::path(pack.path()) / "level_0";
  writeWholeLevel(level);
  const auto image = [&](const std::string& name) { return (level / "image" / name).string(); };
  const auto refused = [](const std::string& png) {
    return testing_support::withChunks(png, [](std::vector<PngChunk>& chunks) {
      // The length 17 is given because the text holds a zero byte, at which a plain literal would
      // end: 7 for the keyword, 1 for the zero and 9 for the marker. The picture itself stays
      // sound.
      chunks.insert(chunks.begin() + 1, {"tEXt", std::string("Comment\0refuse me", 17)});
    });
  };
  writeFile(image("01.png"), refused(squarePng(wordslice::kPictureSide)));
  // One pixel over the limit of 4096 on both sides.
  writeFile(image("02.png"), testing_support::pngClaiming(fixturePng(), 4097, 4097));
  writeFile(image("03.png"), squarePng(wordslice::kPictureSide).substr(0, 60));
  // 16 << 20 is 16,777,216, the largest size that is read, so this file is one byte too long.
  fs::resize_file(image("04.png"), (16 << 20) + 1);
  fs::remove(image("05.png"));
  // Told as no PNG, yet still decoded, since it is within the limits.
  writeFile(image("05.jpg"), squareJpeg(wordslice::kPictureSide, pack));
  writeFile((level / "preview.png").string(), refused(squarePng(wordslice::kPreviewSide)));
  const FakeDecoder decoder;
  int levels = 0;
  const auto problems = problemsOf(pack.path(), levels, decoder);
  EXPECT_EQ(problems,
            (std::vector<std::string>{
                "level_0 image/01.png: cannot be decoded (the decoder's reason)",
                "level_0 image/02.png: 4097x4097 pixels, more than 4096x4096, not decoded",
                "level_0 image/03.png: a PNG picture cut short",
                "level_0 image/04.png: larger than 16777216 bytes, not read",
                "level_0 image/05.jpg: a JPEG picture, not a PNG", "level_0 image/05.png: missing",
                "level_0 preview.png: cannot be decoded (the decoder's reason)"}))
      << joined(problems);
  // Of the twenty pictures 02, 03 and 04 are turned away before decoding, which leaves 17, among
  // them the refused 01 and the JPEG.
  EXPECT_EQ(decoder.decoded, 18) << "17 pictures and the preview";
}

// Levels 0, 1, 2, 4 and 5: the game plays three and never reaches the rest.
TEST(PackCheckTest, AGapInTheLevelNumberingIsToldWithTheLevelsNeverPlayed) {
  testing_support::TempDir pack;
  // Each level gets its own number, so no repeated word or picture adds a line.
  for (int n : {0, 1, 2, 4, 5})
    writeWholeLevel(fs::path(pack.path()) / ("level_" + std::to_string(n)), n);
  fs::create_directories(fs::path(pack.path()) / "level_07x");  // no level's name
  int levels = 0;
  const auto problems = problemsOf(pack.path(), levels);
  // Counting stops at the first gap, though levels 4 and 5 are whole.
  EXPECT_EQ(levels, 3);
  EXPECT_EQ(problems, std::vector<std::string>{
                          "the level pack has no level_3: level_4, level_5 are never played"});
}

}  // namespace
