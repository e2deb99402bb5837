#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "game/persistence/StoredProgress.h"

namespace wordslice::savetool {

// The record as one JSON object keyed by field name, in the record's order.
// A string that is not UTF-8 becomes {"bytes": "<its bytes in hex>"}, which
// no JSON string can be taken for, so that fromJson gives back its bytes.
nlohmann::ordered_json toJson(const StoredProgress& data);
// The same, one field to a line.
std::string formatJson(const StoredProgress& data);

// Takes exactly the eleven fields, each of its type and, for arrays, of seven
// entries; anything else is an error. Each list's capacity is its size.
bool fromJson(const nlohmann::json& json, StoredProgress& data, std::string& error);

}  // namespace wordslice::savetool
