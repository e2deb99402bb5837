/*
 * Reads the stream to its end and parses it once, with a callback that follows objects as they
 * open and close to notice a repeated key before the parser drops its first value. Syntax is
 * judged before repeated keys, so broken text is reported as not JSON.
 */
#include "app/savetool/StrictJson.h"

#include <iterator>
#include <set>
#include <vector>

namespace wordslice::savetool {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

bool parseStrictJson(std::istream& in, nlohmann::json& json, std::string& error) {
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (text.starts_with(kByteOrderMark)) {
    error = "standard input begins with a byte-order mark; give the JSON without one";
    return false;
  }
  // The keys of each object that is open, innermost last.
  std::vector<std::set<std::string>> open;
  std::string twice;
  const auto watch = [&](int /*depth*/, nlohmann::json::parse_event_t event,
                         nlohmann::json& parsed) {
    using Event = nlohmann::json::parse_event_t;
    if (event == Event::object_start) {
      open.emplace_back();
    } else if (event == Event::object_end) {
      open.pop_back();
    } else if (event == Event::key && !open.back().insert(parsed.get<std::string>()).second &&
               twice.empty()) {
      // insert fails for a key its own object already has: {"a":1,"a":2} gets here, while
      // {"a":{"a":1}} does not, as the inner object has its own set.
      twice = parsed.get<std::string>();
    }
    return true;
  };
  // The false turns exceptions off, so a syntax error comes back as a discarded value.
  json = nlohmann::json::parse(text, watch, false);
  if (json.is_discarded()) {
    error = "standard input is not JSON";
    return false;
  }
  if (!twice.empty()) {
    error = "standard input gives the key \"" + twice + "\" twice in one object";
    return false;
  }
  return true;
}

}  // namespace wordslice::savetool
