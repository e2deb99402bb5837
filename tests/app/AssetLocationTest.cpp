#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "app/AssetLocation.h"
#include "tests/support/TempDir.h"

namespace {

using wordslice::app::assetCandidates;
using wordslice::app::AssetLocation;
using wordslice::app::findAssets;

// An installed game looks beside its own folder first, and the first tree
// that has an index is the one it plays from.
TEST(AssetLocationTest, TheInstalledTreeBeforeTheBuildTree) {
  testing_support::TempDir dir;
  const std::string bin = dir.file("prefix/bin");
  std::filesystem::create_directories(bin);
  const std::vector<AssetLocation> installed{
      {dir.file("prefix/share/wordslice/"), dir.file("prefix/share/wordslice/assets.index")}};
  EXPECT_EQ(assetCandidates(bin), installed);
  EXPECT_EQ(assetCandidates(bin + "/"), installed);
  EXPECT_EQ(assetCandidates(""), std::vector<AssetLocation>{});
  // A build tree names its sources' assets beside the game.
  std::ofstream(bin + "/" + wordslice::app::kBuildTreeAssets)
      << "/src/assets\n/build/assets.index\n";
  auto withBuildTree = installed;
  withBuildTree.push_back({"/src/assets/", "/build/assets.index"});
  EXPECT_EQ(assetCandidates(bin), withBuildTree);

  const std::vector<AssetLocation> made{{dir.file("a/"), dir.file("a/assets.index")},
                                        {dir.file("b/"), dir.file("b/assets.index")}};
  EXPECT_EQ(findAssets(made), std::nullopt);
  std::filesystem::create_directories(dir.file("b"));
  std::ofstream(made[1].index) << "x\n";
  EXPECT_EQ(findAssets(made), made[1]);
  // A folder where the index should be is no index.
  std::filesystem::create_directories(made[0].index);
  EXPECT_EQ(findAssets(made), made[1]);
  std::filesystem::remove(made[0].index);
  std::filesystem::create_directories(dir.file("a"));
  std::ofstream(made[0].index) << "x\n";
  EXPECT_EQ(findAssets(made), made[0]);
}

}  // namespace
