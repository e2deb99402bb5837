// Saves two records in turn, forever, until it is killed, or ends with 3 at
// a save that fails. SaveCrashTest kills it at random moments and checks
// what is left on disk, and runs start-up clean-ups beside it.
#include <unistd.h>

#include "engine/headless/HeadlessApp.h"
#include "game/persistence/SaveStore.h"
#include "tests/persistence/SampleRecords.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  engine::headless::HeadlessApp app({.dataDirectory = argv[1]});
  const wordslice::ProgressRecord first = persistence_samples::midGame();
  const wordslice::ProgressRecord second = persistence_samples::later();
  if (write(STDOUT_FILENO, "R", 1) != 1) return 1;
  for (;;) {
    wordslice::SaveStore::save(first);
    wordslice::SaveStore::save(second);
    if (!app.log().empty()) return 3;
  }
}
