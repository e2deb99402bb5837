/*
 * Converts a save record to JSON and back. On the way out toJson sets the fields in a fixed order
 * and formatJson lays them out as text. On the way in fromJson first settles which keys are
 * present, then has a Reader convert each field with its type and range checked, into a fresh
 * record that reaches the caller only when every field has passed. The strings of falseName go
 * through textToJson and textFromJson, which must stay inverses or a round trip would change their
 * bytes.
 */
#include "app/savetool/SaveJson.h"

#include <array>
#include <cstdint>
#include <limits>
#include <set>
#include <string_view>

#include "engine/text/Utf8.h"
#include "game/persistence/NrbfFormat.h"

namespace wordslice::savetool {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;
constexpr std::size_t kLanguages = ProgressRecord::kLanguages;

// The record's fields are the root class's members, named as the save file names them.
constexpr const auto& kFields = nrbf::kRootMembers;

constexpr const char* kBytesKey = "bytes";
constexpr const char* kHexDigits = "0123456789abcdef";

// A string as JSON: itself when it is UTF-8, else {"bytes": "<hex>"}.
ordered_json textToJson(const std::string& text) {
  // Well-formed UTF-8 (no overlong forms, no surrogates) is what JSON text carries.
  if (engine::text::isValid(text)) return text;
  std::string hex;
  hex.reserve(text.size() * 2);
  for (const char c : text) {
    // A plain char may be signed, and a negative value would index outside kHexDigits. Byte 0xE9
    // gives 'e' from its high half (14) and '9' from its low half (9).
    const auto byte = static_cast<unsigned char>(c);
    hex += kHexDigits[byte >> 4];
    hex += kHexDigits[byte & 0xF];
  }
  ordered_json escaped;
  escaped[kBytesKey] = hex;
  return escaped;
}

// Gives 0 to 15, or -1 for a character that is no hex digit. Upper case is taken too, though
// textToJson writes lower case.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The inverse of textToJson. The object form must hold "bytes" and no other key. On false, out may
// hold the bytes decoded so far.
bool textFromJson(const json& item, std::string& out) {
  if (item.is_string()) {
    out = item.get<std::string>();
    return true;
  }
  if (!item.is_object() || item.size() != 1 || !item.contains(kBytesKey) ||
      !item.at(kBytesKey).is_string()) {
    return false;
  }
  const auto& hex = item.at(kBytesKey).get_ref<const std::string&>();
  // An odd length leaves half a byte; refusing it also keeps hex[i + 1] inside the string below.
  if (hex.size() % 2 != 0) return false;
  out.clear();
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int high = hexValue(hex[i]);
    const int low = hexValue(hex[i + 1]);
    if (high < 0 || low < 0) return false;
    out += static_cast<char>(high * 16 + low);
  }
  return true;
}

// Keeps references to the object and the error text, so both must outlive it. Each reading method
// returns false once it has set the error, which lets fromJson chain them with &&.
class Reader {
 public:
  Reader(const json& object, std::string& error) : object_(object), error_(error) {}

  bool fail(std::string_view field, std::string_view what) {
    error_ = std::string(field) + ": " + std::string(what);
    return false;
  }

  bool integer(const json& v, std::string_view field, int& out) {
    if (!v.is_number_integer()) return fail(field, "expected an integer");
    // The library parses a non-negative integer as unsigned, and it is compared that way before
    // any signed read: 18446744073709551615 read as int64 would turn into -1 and pass the range
    // check.
    if (v.is_number_unsigned()) {
      if (v.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
        return fail(field, "out of the range of a 32-bit integer");
      }
      out = static_cast<int>(v.get<std::uint64_t>());
      return true;
    }
    const auto i = v.get<std::int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) {
      return fail(field, "out of the range of a 32-bit integer");
    }
    out = static_cast<int>(i);
    return true;
  }

  bool integer(std::string_view field, int& out) { return integer(at(field), field, out); }

  bool boolean(std::string_view field, bool& out) {
    const json& v = at(field);
    if (!v.is_boolean()) return fail(field, "expected true or false");
    out = v.get<bool>();
    return true;
  }

  bool sevenOf(std::string_view field, const json& v) {
    if (!v.is_array() || v.size() != kLanguages) return fail(field, "expected 7 entries");
    return true;
  }

  bool levels(std::string_view field, std::array<int, kLanguages>& out) {
    const json& v = at(field);
    if (!sevenOf(field, v)) return false;
    for (std::size_t i = 0; i < kLanguages; ++i) {
      if (!integer(v[i], field, out[i])) return false;
    }
    return true;
  }

  bool intLists(std::string_view field, ProgressRecord::IntLists& out) {
    const json& v = at(field);
    if (!sevenOf(field, v)) return false;
    for (std::size_t lang = 0; lang < kLanguages; ++lang) {
      if (!v[lang].is_array()) return fail(field, "expected a list of integers");
      // Without this, push_back could grow the capacity in steps past the size, and the two are to
      // be equal.
      out[lang].reserve(v[lang].size());
      for (const json& item : v[lang]) {
        int n = 0;
        if (!integer(item, field, n)) return false;
        out[lang].push_back(n);
      }
    }
    return true;
  }

  bool stringLists(std::string_view field, ProgressRecord::StringLists& out) {
    const json& v = at(field);
    if (!sevenOf(field, v)) return false;
    for (std::size_t lang = 0; lang < kLanguages; ++lang) {
      if (!v[lang].is_array()) return fail(field, "expected a list of strings");
      out[lang].reserve(v[lang].size());
      for (const json& item : v[lang]) {
        std::string text;
        if (!textFromJson(item, text)) {
          return fail(field, "expected a list of strings (or {\"bytes\": \"<hex>\"})");
        }
        out[lang].push_back(std::move(text));
      }
    }
    return true;
  }

 private:
  // json::at throws for a missing key, so fromJson checks that the fields are there before it
  // reads through here.
  const json& at(std::string_view field) const { return object_.at(std::string(field)); }

  const json& object_;
  std::string& error_;
};

}  // namespace

ordered_json toJson(const StoredProgress& d) {
  ordered_json j;
  j["progress_ended_levels"] = d.finishedLevels;
  j["indexTakeHintSmall"] = d.sliceHintWords;
  j["indexSolvedWords"] = d.foundWords;
  j["indexTakeHint"] = d.wordHintWords;
  j["iTHS"] = d.sliceHintDepths;
  // Built by hand, unlike the integer lists, because a string may need the hex form.
  ordered_json falseName = ordered_json::array();
  for (const auto& list : d.decoySlices) {
    ordered_json texts = ordered_json::array();
    for (const std::string& text : list) texts.push_back(textToJson(text));
    falseName.push_back(std::move(texts));
  }
  j["falseName"] = std::move(falseName);
  j["languageCount"] = d.chosenLanguage;
  j["sizeTiles"] = d.tileSize;
  j["coins"] = d.coins;
  j["sound"] = d.sound;
  j["rate"] = d.rated;
  return j;
}

std::string formatJson(const StoredProgress& data) {
  const ordered_json j = toJson(data);
  std::string text = "{\n";
  bool first = true;
  for (const auto& [key, value] : j.items()) {
    if (!first) text += ",\n";
    first = false;
    // dump throws on a string that is not UTF-8, but toJson has already put those into hex.
    // Without an indent it writes no line breaks, so a whole array stays on its field's line.
    text += "  " + json(key).dump() + ": " + value.dump();
  }
  return text + "\n}\n";
}

bool fromJson(const json& j, StoredProgress& data, std::string& error) {
  if (!j.is_object()) {
    error = "expected one JSON object";
    return false;
  }
  // Unknown keys are looked for before missing ones, so a misspelt "coin" is reported as not a
  // field rather than as "coins" missing.
  const std::set<std::string_view> known(kFields.begin(), kFields.end());
  for (const auto& [key, value] : j.items()) {
    if (known.count(key) == 0) {
      error = key + ": not a field of the record";
      return false;
    }
  }
  for (std::string_view field : kFields) {
    if (!j.contains(std::string(field))) {
      error = std::string(field) + ": missing";
      return false;
    }
  }
  StoredProgress d;
  Reader r(j, error);
  // The chain stops at the first failure, so error keeps that field's message. It fills d, not
  // data, which stays as it was unless all eleven reads succeed.
  const bool ok =
      r.levels("progress_ended_levels", d.finishedLevels) &&
      r.intLists("indexTakeHintSmall", d.sliceHintWords) &&
      r.intLists("indexSolvedWords", d.foundWords) &&
      r.intLists("indexTakeHint", d.wordHintWords) && r.intLists("iTHS", d.sliceHintDepths) &&
      r.stringLists("falseName", d.decoySlices) && r.integer("languageCount", d.chosenLanguage) &&
      r.integer("sizeTiles", d.tileSize) && r.integer("coins", d.coins) &&
      r.boolean("sound", d.sound) && r.boolean("rate", d.rated);
  if (ok) data = std::move(d);
  return ok;
}

}  // namespace wordslice::savetool
