#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace wordslice::savetool {

// wordslice-save dump|write|check FILE, or --help or --version. Returns the
// exit code: 0 done, 1 the file is missing, damaged or cannot be written, 2 a
// usage error.
int run(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
        std::ostream& err);

}  // namespace wordslice::savetool
