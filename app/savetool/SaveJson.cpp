#include "app/savetool/SaveJson.h"

#include <array>
#include <cstdint>
#include <limits>
#include <set>
#include <string_view>

namespace wordslice::savetool {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;
constexpr std::size_t kLanguages = SaveValue::kLanguages;

constexpr std::array<std::string_view, 11> kFields = {"progress_ended_levels",
                                                      "indexTakeHintSmall",
                                                      "indexSolvedWords",
                                                      "indexTakeHint",
                                                      "iTHS",
                                                      "falseName",
                                                      "languageCount",
                                                      "sizeTiles",
                                                      "coins",
                                                      "sound",
                                                      "rate"};

class Reader {
 public:
  Reader(const json& object, std::string& error) : object_(object), error_(error) {}

  bool fail(std::string_view field, std::string_view what) {
    error_ = std::string(field) + ": " + std::string(what);
    return false;
  }

  bool integer(const json& v, std::string_view field, int& out) {
    if (!v.is_number_integer()) return fail(field, "expected an integer");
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

  bool intLists(std::string_view field, SaveValue::IntLists& out) {
    const json& v = at(field);
    if (!sevenOf(field, v)) return false;
    for (std::size_t lang = 0; lang < kLanguages; ++lang) {
      if (!v[lang].is_array()) return fail(field, "expected a list of integers");
      for (const json& item : v[lang]) {
        int n = 0;
        if (!integer(item, field, n)) return false;
        out[lang].push_back(n);
      }
    }
    return true;
  }

  bool stringLists(std::string_view field, SaveValue::StringLists& out) {
    const json& v = at(field);
    if (!sevenOf(field, v)) return false;
    for (std::size_t lang = 0; lang < kLanguages; ++lang) {
      if (!v[lang].is_array()) return fail(field, "expected a list of strings");
      for (const json& item : v[lang]) {
        if (!item.is_string()) return fail(field, "expected a list of strings");
        out[lang].push_back(item.get<std::string>());
      }
    }
    return true;
  }

 private:
  const json& at(std::string_view field) const { return object_.at(std::string(field)); }

  const json& object_;
  std::string& error_;
};

}  // namespace

ordered_json toJson(const SavesValuesData& d) {
  ordered_json j;
  j["progress_ended_levels"] = d.progress_ended_levels;
  j["indexTakeHintSmall"] = d.indexTakeHintSmall;
  j["indexSolvedWords"] = d.indexSolvedWords;
  j["indexTakeHint"] = d.indexTakeHint;
  j["iTHS"] = d.iTHS;
  j["falseName"] = d.falseName;
  j["languageCount"] = d.languageCount;
  j["sizeTiles"] = d.sizeTiles;
  j["coins"] = d.coins;
  j["sound"] = d.sound;
  j["rate"] = d.rate;
  return j;
}

std::string formatJson(const SavesValuesData& data) {
  const ordered_json j = toJson(data);
  std::string text = "{\n";
  bool first = true;
  for (const auto& [key, value] : j.items()) {
    if (!first) text += ",\n";
    first = false;
    // Text that is not UTF-8 shows as U+FFFD rather than stopping the dump.
    text +=
        "  " + json(key).dump() + ": " + value.dump(-1, ' ', false, json::error_handler_t::replace);
  }
  return text + "\n}\n";
}

bool fromJson(const json& j, SavesValuesData& data, std::string& error) {
  if (!j.is_object()) {
    error = "expected one JSON object";
    return false;
  }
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
  SavesValuesData d;
  Reader r(j, error);
  const bool ok = r.levels("progress_ended_levels", d.progress_ended_levels) &&
                  r.intLists("indexTakeHintSmall", d.indexTakeHintSmall) &&
                  r.intLists("indexSolvedWords", d.indexSolvedWords) &&
                  r.intLists("indexTakeHint", d.indexTakeHint) && r.intLists("iTHS", d.iTHS) &&
                  r.stringLists("falseName", d.falseName) &&
                  r.integer("languageCount", d.languageCount) &&
                  r.integer("sizeTiles", d.sizeTiles) && r.integer("coins", d.coins) &&
                  r.boolean("sound", d.sound) && r.boolean("rate", d.rate);
  if (ok) data = std::move(d);
  return ok;
}

}  // namespace wordslice::savetool
