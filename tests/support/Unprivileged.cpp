/*
 * Runs a test body in a forked child without root's privileges, so that file permissions bind it,
 * and reports how it ended. The child first changes its user if it is root, then probes whether an
 * unreadable file stays closed to it; either step can end it early with a reason sent through a
 * pipe. The parent reads the pipe to its end, waits for the child and turns its exit code into an
 * outcome.
 */
#include "tests/support/Unprivileged.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {
namespace {

// Has to differ from 0 and 1, the codes that carry the body's own result.
constexpr int kSkipped = 77;

[[noreturn]] void skip(int reasons, const std::string& why) {
  if (::write(reasons, why.data(), why.size()) < 0) _exit(kSkipped);
  _exit(kSkipped);
}

// In the child: becomes the user without privileges, or skips.
void dropPrivileges(const std::string& folder, int reasons) {
  if (::geteuid() != 0) return;
  const passwd* nobody = ::getpwnam("nobody");
  if (nobody == nullptr) skip(reasons, "there is no user nobody to run as");
  // The order matters: the folder and the groups are changed while still root, and the user id
  // goes last, since after setuid() the other calls would be refused.
  if (::chown(folder.c_str(), nobody->pw_uid, nobody->pw_gid) != 0 ||
      ::setgroups(0, nullptr) != 0 || ::setgid(nobody->pw_gid) != 0 ||
      ::setuid(nobody->pw_uid) != 0) {
    skip(reasons, std::string("cannot run as nobody: ") + std::strerror(errno));
  }
}

// In the child: whether a file without read permission still opens.
void skipIfPermissionsDoNotHold(const std::string& folder, int reasons) {
  const std::string probe = folder + "/.permission-probe";
  // Mode 0 gives nobody permission, yet this descriptor is still open for writing; only the second
  // open puts the permissions to the test.
  const int made = ::open(probe.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0);
  if (made < 0) skip(reasons, "cannot make a file in " + folder + ": " + std::strerror(errno));
  ::close(made);
  const int read = ::open(probe.c_str(), O_RDONLY | O_CLOEXEC);
  ::unlink(probe.c_str());
  if (read >= 0) skip(reasons, "this user reads files without read permission");
}

}  // namespace

ChildRun runWithoutPrivileges(const std::string& folder, const std::function<void()>& body) {
  ChildRun run;
  int reasons[2];
  if (::pipe2(reasons, O_CLOEXEC) != 0) {
    run.reason = std::string("pipe: ") + std::strerror(errno);
    return run;
  }
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(reasons[0]);
    dropPrivileges(folder, reasons[1]);
    skipIfPermissionsDoNotHold(folder, reasons[1]);
    body();
    // _exit: the parent's handlers and leak checks are not the child's to run.
    std::fflush(nullptr);
    _exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  ::close(reasons[1]);
  if (child < 0) {
    ::close(reasons[0]);
    run.reason = std::string("fork: ") + std::strerror(errno);
    return run;
  }
  char buffer[256];
  ssize_t n = 0;
  // Ends once no write end is open, which is why the parent closes its own copy first. Reading
  // before waiting also keeps the child from blocking on a full pipe.
  while ((n = ::read(reasons[0], buffer, sizeof buffer)) > 0) {
    run.reason.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(reasons[0]);
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
    run.reason = "the child did not end normally";
    return run;
  }
  // Other codes, such as 1 for a failed body, leave the outcome that ChildRun starts with.
  if (WEXITSTATUS(status) == kSkipped) {
    run.outcome = ChildRun::Outcome::Skipped;
  } else if (WEXITSTATUS(status) == 0) {
    run.outcome = ChildRun::Outcome::Passed;
  }
  return run;
}

}  // namespace testing_support
