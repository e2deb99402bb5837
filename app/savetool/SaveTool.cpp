#include "app/savetool/SaveTool.h"

#include <istream>
#include <ostream>

#include <nlohmann/json.hpp>

#include "app/savetool/SaveJson.h"
#include "app/savetool/StrictJson.h"
#include "game/persistence/SaveFile.h"

namespace wordslice::savetool {
namespace {

constexpr const char* kUsage =
    "usage: wordslice-save dump FILE    print the save file as JSON\n"
    "       wordslice-save write FILE   write the save file from JSON on standard input\n"
    "       wordslice-save check FILE   tell whether the save file can be read\n";

// The record in the file, or why there is none.
bool load(const std::string& path, SavesValuesData& data, std::ostream& err) {
  SaveReadResult result = SaveFile::read(path);
  if (result.status == SaveReadResult::Status::Record) {
    data = std::move(*result.record);
    return true;
  }
  err << "wordslice-save: " << path << ": " << result.reason << "\n";
  return false;
}

int write(const std::string& path, std::istream& in, std::ostream& err) {
  nlohmann::json j;
  std::string error;
  if (!parseStrictJson(in, j, error)) {
    err << "wordslice-save: " << error << "\n";
    return 1;
  }
  SavesValuesData data;
  if (!fromJson(j, data, error)) {
    err << "wordslice-save: " << error << "\n";
    return 1;
  }
  if (!SaveFile::write(path, data, systemFileOps(), error)) {
    err << "wordslice-save: " << error << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int run(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
        std::ostream& err) {
  if (args.size() != 2) {
    err << kUsage;
    return 2;
  }
  const std::string& command = args[0];
  const std::string& path = args[1];
  if (command == "write") return write(path, in, err);
  if (command != "dump" && command != "check") {
    err << kUsage;
    return 2;
  }
  SavesValuesData data;
  if (!load(path, data, err)) return 1;
  if (command == "dump") {
    out << formatJson(data);
  } else {
    out << path << ": a readable save file\n";
  }
  return 0;
}

}  // namespace wordslice::savetool
