#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "game/persistence/FileOps.h"

namespace persistence_samples {

// The real file system, except that the k-th operation (counting from 1)
// fails once. A failing write can first take part of the data, as a disk
// that fills up does. In FailEveryCall every operation that changes the disk
// fails, as on a full disk, until stopFailing(). Opening a file to read it
// never counts and fails only after refuseReading().
class FaultyFileOps final : public wordslice::FileOps {
 public:
  enum class Mode { Fail, PartialWriteThenFull, FailEveryCall };

  FaultyFileOps(int failAt, Mode mode) : failAt_(failAt), mode_(mode) {}
  FaultyFileOps() : FaultyFileOps(0, Mode::Fail) {}
  explicit FaultyFileOps(Mode mode) : FaultyFileOps(0, mode) {}

  void stopFailing() { mode_ = Mode::Fail; }
  // Opening any file to read it fails with `error` from now on.
  void refuseReading(int error) { readError_ = error; }

  int calls() const { return calls_; }
  // The operations in the order they were called: "create", "write", ...
  const std::vector<std::string>& trace() const { return trace_; }
  bool failed() const { return failed_; }

  int openForReading(const std::string& path) override;
  int createTemporary(std::string& pathTemplate) override;
  long write(int fd, const void* data, std::size_t size) override;
  int sync(int fd) override;
  int close(int fd) override;
  int rename(const std::string& from, const std::string& to) override;
  int openDirectory(const std::string& path) override;
  int remove(const std::string& path) override;

 private:
  bool failsNow(const char* operation);

  int failAt_;
  Mode mode_;
  int calls_ = 0;
  bool failed_ = false;
  int readError_ = 0;
  std::vector<std::string> trace_;
  wordslice::SystemFileOps real_;
};

}  // namespace persistence_samples
