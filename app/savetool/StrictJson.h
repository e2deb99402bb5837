#pragma once

#include <istream>
#include <string>

#include <nlohmann/json.hpp>

namespace wordslice::savetool {

// Parses the whole of `in` as JSON, refusing what a JSON parser would take
// without a word but a person did not mean: a key given twice in one object
// (the parser keeps the last, and the first is lost unseen) and a leading
// byte-order mark. False with a reason for those and for text that is not
// JSON.
bool parseStrictJson(std::istream& in, nlohmann::json& json, std::string& error);

}  // namespace wordslice::savetool
