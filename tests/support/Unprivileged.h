#pragma once

#include <functional>
#include <string>

namespace testing_support {

struct ChildRun {
  enum class Outcome { Passed, Failed, Skipped };
  Outcome outcome = Outcome::Failed;
  std::string reason;  // why it was skipped or did not end normally
};

// Runs `body` in a forked child process as a user that a file's permissions
// hold back: "nobody" when this process is root (root reads every file, and
// the tests run as root in containers), or else this process's own user.
// The child is given `folder` first, so that it can work in it. Its test
// failures are printed as they happen and make the run Failed; a child that
// cannot drop its privileges, or still reads a file without read permission,
// is Skipped.
ChildRun runWithoutPrivileges(const std::string& folder, const std::function<void()>& body);

}  // namespace testing_support
