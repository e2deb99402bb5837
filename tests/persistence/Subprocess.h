#pragma once

#include <string>
#include <vector>

namespace persistence_samples {

struct ProcessResult {
  int exitCode = -1;  // -1 if it could not run or did not exit normally
  std::string out;
  std::string err;
};

// Runs a program (found on PATH) to its end, feeding it `input`.
ProcessResult runProcess(const std::vector<std::string>& argv, const std::string& input = "");

}  // namespace persistence_samples
