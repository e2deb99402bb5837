#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The one text module: everything that counts, cuts, trims or changes case
// works on Unicode code points. Strings are UTF-8; a byte sequence that is
// not valid UTF-8 reads as U+FFFD.
namespace engine::text {

std::u32string decode(std::string_view utf8);
// True when every byte belongs to a valid UTF-8 sequence.
bool isValid(std::string_view utf8);
std::string encode(std::u32string_view codePoints);

// Simple case mapping, one code point to one: "ß" stays "ß".
std::string upper(std::string_view s);
std::string lower(std::string_view s);

bool isWhiteSpace(char32_t c);
// A lower-case letter (Unicode category Ll), ß included, which has no
// upper case of one letter.
bool isLowerCase(char32_t c);
// The C0 and C1 controls (U+0000 to U+001F, U+007F to U+009F): no glyph shows them.
bool isControl(char32_t c);
// Removes Unicode white space (blanks, tabs, line ends, no-break spaces, ...)
// at both ends.
std::string trim(std::string_view s);

// Length in code points.
std::size_t length(std::string_view s);
// `count` code points from code point `start` on, cut short at the end.
std::string slice(std::string_view s, std::size_t start, std::size_t count);
// The whole string cut into pieces of `size` code points, the last one
// shorter when the length is not a multiple; in one pass, so a long text
// costs its length and no more. Nothing for an empty string or a size of 0.
std::vector<std::string> chunks(std::string_view s, std::size_t size);

// Exact, case-sensitive substring operations.
bool contains(std::string_view s, std::string_view part);
std::string replaceAll(std::string_view s, std::string_view from, std::string_view to);
// Every piece between separators, empty pieces included.
std::vector<std::string> split(std::string_view s, std::string_view separator);

}  // namespace engine::text
