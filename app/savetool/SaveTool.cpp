/*
 * Carries out one command of the save tool on the arguments and streams its caller hands in. run
 * answers options first, then checks the command and the number of operands, so a usage error
 * returns before a file is opened. dump and check both go through load and differ only in what
 * they print. write goes the other way, from JSON on the input stream through parseStrictJson and
 * fromJson to SaveFile::write. Failure messages go to err, so out carries only results.
 */
#include "app/savetool/SaveTool.h"

#include <istream>
#include <ostream>

#include <nlohmann/json.hpp>

#include "app/Version.h"
#include "app/savetool/SaveJson.h"
#include "app/savetool/StrictJson.h"
#include "game/persistence/SaveFile.h"

namespace wordslice::savetool {
namespace {

constexpr const char* kUsage =
    "usage: wordslice-save dump|write|check FILE\n"
    "       wordslice-save --help | --version\n";

constexpr const char* kHelp =
    "\n"
    "Reads, checks and writes the game's save files.\n"
    "\n"
    "  dump FILE     print the save file as one JSON object\n"
    "  write FILE    write the save file from such a JSON object on standard input\n"
    "  check FILE    exit 0 if the file is a readable save; otherwise say why and exit 1\n"
    "  -h, --help    print this help and end\n"
    "  --version     print the version and end\n";

int usageError(const std::string& problem, std::ostream& err) {
  err << "wordslice-save: " << problem << "\n" << kUsage;
  return 2;
}

// The record in the file, or why there is none.
bool load(const std::string& path, StoredProgress& data, std::ostream& err) {
  SaveReadResult result = SaveFile::read(path);
  if (result.status == SaveReadResult::Status::Record) {
    // record is dereferenced only under Status::Record; for another status the reason is printed
    // instead and data stays untouched.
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
  // SaveFile::write is reached only after the whole input has parsed and converted, so bad JSON
  // leaves an existing save as it was.
  StoredProgress data;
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
  // The first option answers, whatever comes after it.
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") {
      out << kUsage << kHelp;
      return 0;
    }
    if (arg == "--version") {
      out << "wordslice-save " << app::kVersion << "\n";
      return 0;
    }
    if (arg.size() > 1 && arg[0] == '-') return usageError("unknown option " + arg, err);
  }
  if (args.empty()) return usageError("no command", err);
  const std::string& command = args[0];
  if (command != "dump" && command != "write" && command != "check") {
    return usageError("unknown command " + command, err);
  }
  if (args.size() != 2) return usageError(command + " takes one FILE", err);
  const std::string& path = args[1];
  // write branches off before load, so FILE need not exist or be a readable save beforehand.
  if (command == "write") return write(path, in, err);
  StoredProgress data;
  if (!load(path, data, err)) return 1;
  if (command == "dump") {
    out << formatJson(data);
  } else {
    out << path << ": a readable save file\n";
  }
  return 0;
}

}  // namespace wordslice::savetool
