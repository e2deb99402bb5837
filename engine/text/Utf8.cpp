/*
 * Converts between UTF-8 and code points through utf8proc and builds the text operations on that.
 * Case mapping, trimming, measuring and cutting first decode the whole string, work on the code
 * points and, where they return text, encode the result again, so invalid bytes come back as
 * U+FFFD. Searching, replacing and splitting work on the bytes directly and leave invalid ones as
 * they are. The functions share no state.
 */
#include "engine/text/Utf8.h"

#include <utf8proc.h>

namespace engine::text {

std::u32string decode(std::string_view utf8) {
  std::u32string out;
  // A code point takes at least one byte, so the byte count is an upper bound.
  out.reserve(utf8.size());
  const auto* p = reinterpret_cast<const utf8proc_uint8_t*>(utf8.data());
  utf8proc_ssize_t left = static_cast<utf8proc_ssize_t>(utf8.size());
  while (left > 0) {
    utf8proc_int32_t cp = 0;
    const utf8proc_ssize_t used = utf8proc_iterate(p, left, &cp);
    // Skipping only one byte lets decoding resume at the next valid sequence; a three-byte
    // character cut after two bytes gives two replacement characters.
    if (used <= 0) {  // an invalid byte: one replacement character, then go on
      out.push_back(U'\uFFFD');
      ++p;
      --left;
      continue;
    }
    out.push_back(static_cast<char32_t>(cp));
    p += used;
    left -= used;
  }
  return out;
}

bool isValid(std::string_view utf8) {
  const auto* p = reinterpret_cast<const utf8proc_uint8_t*>(utf8.data());
  utf8proc_ssize_t left = static_cast<utf8proc_ssize_t>(utf8.size());
  while (left > 0) {
    utf8proc_int32_t cp = 0;
    const utf8proc_ssize_t used = utf8proc_iterate(p, left, &cp);
    if (used <= 0) return false;
    p += used;
    left -= used;
  }
  return true;
}

std::string encode(std::u32string_view codePoints) {
  std::string out;
  out.reserve(codePoints.size());
  utf8proc_uint8_t buffer[4];
  for (char32_t c : codePoints) {
    const auto cp = static_cast<utf8proc_int32_t>(c);
    // Surrogates and values above U+10FFFF have no UTF-8 form; replacing them first keeps `n`
    // between 1 and 4.
    const utf8proc_ssize_t n =
        utf8proc_encode_char(utf8proc_codepoint_valid(cp) ? cp : 0xFFFD, buffer);
    out.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(n));
  }
  return out;
}

namespace {

template <class Map>
std::string mapCase(std::string_view s, Map map) {
  std::u32string cps = decode(s);
  for (char32_t& c : cps) c = static_cast<char32_t>(map(static_cast<utf8proc_int32_t>(c)));
  return encode(cps);
}

}  // namespace

// utf8proc maps "ß" to the capital "ẞ", which Unicode's simple mapping does
// not; keep it as it is, like the platforms' own upper-casing.
std::string upper(std::string_view s) {
  return mapCase(s, [](utf8proc_int32_t c) { return c == 0xDF ? c : utf8proc_toupper(c); });
}

std::string lower(std::string_view s) { return mapCase(s, utf8proc_tolower); }

bool isWhiteSpace(char32_t c) {
  // These are control characters by Unicode category, so the switch below would miss them.
  if ((c >= 0x09 && c <= 0x0D) || c == 0x85) return true;
  switch (utf8proc_category(static_cast<utf8proc_int32_t>(c))) {
    case UTF8PROC_CATEGORY_ZS:
    case UTF8PROC_CATEGORY_ZL:
    case UTF8PROC_CATEGORY_ZP:
      return true;
    default:
      return false;
  }
}

bool isLowerCase(char32_t c) {
  return utf8proc_category(static_cast<utf8proc_int32_t>(c)) == UTF8PROC_CATEGORY_LL;
}

bool isControl(char32_t c) { return c <= 0x1F || (c >= 0x7F && c <= 0x9F); }

std::string trim(std::string_view s) {
  const std::u32string cps = decode(s);
  std::size_t begin = 0;
  std::size_t end = cps.size();
  while (begin < end && isWhiteSpace(cps[begin])) ++begin;
  while (end > begin && isWhiteSpace(cps[end - 1])) --end;
  return encode(std::u32string_view(cps).substr(begin, end - begin));
}

std::size_t length(std::string_view s) { return decode(s).size(); }

std::string slice(std::string_view s, std::size_t start, std::size_t count) {
  const std::u32string cps = decode(s);
  // substr throws when the start lies past the end; a count that is too large is merely clipped.
  if (start >= cps.size()) return {};
  return encode(std::u32string_view(cps).substr(start, count));
}

std::vector<std::string> chunks(std::string_view s, std::size_t size) {
  std::vector<std::string> pieces;
  if (size == 0) return pieces;
  const std::u32string cps = decode(s);
  const std::u32string_view all(cps);
  // Ten code points in pieces of 4 reserve 10 / 4 + 1 = 3, for lengths 4, 4 and 2; an exact
  // multiple reserves one too many.
  pieces.reserve(cps.size() / size + 1);
  for (std::size_t start = 0; start < all.size(); start += size)
    pieces.push_back(encode(all.substr(start, size)));
  return pieces;
}

bool contains(std::string_view s, std::string_view part) {
  return s.find(part) != std::string_view::npos;
}

std::string replaceAll(std::string_view s, std::string_view from, std::string_view to) {
  // An empty pattern matches at every position without moving `pos` on, so the loop would never
  // end.
  if (from.empty()) return std::string(s);
  std::string out;
  std::size_t pos = 0;
  for (std::size_t hit = s.find(from); hit != std::string_view::npos; hit = s.find(from, pos)) {
    out.append(s.substr(pos, hit - pos));
    out.append(to);
    // The search goes on behind the match in the source, so inserted text is not searched again:
    // "aaa" with "aa" replaced by "b" gives "ba".
    pos = hit + from.size();
  }
  out.append(s.substr(pos));
  return out;
}

std::vector<std::string> split(std::string_view s, std::string_view separator) {
  std::vector<std::string> pieces;
  if (separator.empty()) {
    pieces.emplace_back(s);
    return pieces;
  }
  std::size_t pos = 0;
  for (std::size_t hit = s.find(separator); hit != std::string_view::npos;
       hit = s.find(separator, pos)) {
    pieces.emplace_back(s.substr(pos, hit - pos));
    pos = hit + separator.size();
  }
  // The rest is added even when empty, so n separators give n + 1 pieces and an empty string gives
  // one empty piece.
  pieces.emplace_back(s.substr(pos));
  return pieces;
}

}  // namespace engine::text
