#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/headless/HeadlessApp.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "tests/support/TempDir.h"

namespace engine_test {

// A headless world per test, with a 0.1 s frame so that times add up plainly.
class EngineTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 0.1;

  testing_support::TempDir dir;
  std::vector<std::string> journal;  // outlives the world, whose last words it may hear
  engine::headless::HeadlessApp app{{.dataDirectory = dir.path(), .assetRoots = {dir.path()}}};

  engine::World& world() { return app.world(); }
  void frames(int n) { app.runFrames(n, kFrame); }
};

// Records its lifecycle calls, tagged with its name, into a shared journal.
class Probe : public engine::Component {
 public:
  Probe(std::vector<std::string>& journal, std::string name)
      : journal_(journal), name_(std::move(name)) {}
  int updates = 0;

 protected:
  void awake() override { journal_.push_back(name_ + ".awake"); }
  void start() override { journal_.push_back(name_ + ".start"); }
  void update() override {
    ++updates;
    journal_.push_back(name_ + ".update");
  }
  void onDestroy() override { journal_.push_back(name_ + ".destroy"); }

 private:
  std::vector<std::string>& journal_;
  std::string name_;
};

}  // namespace engine_test
