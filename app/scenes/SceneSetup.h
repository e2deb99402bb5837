#pragma once

#include <string>

#include "app/Settings.h"

namespace wordslice::app {

// What the level text export tool does when its scene starts.
struct ExportJob {
  std::string prefix;  // output path prefix, up to the level number
  int from = 0;        // the first level
  int count = 0;       // how many levels; none if 0
};

// What a run hands the scenes it builds.
struct SceneSetup {
  Settings settings;
  ExportJob job;
};

}  // namespace wordslice::app
