/*
 * Checks the JSON text that describes a running world: string escaping, the list of nodes with
 * their rectangles, and the active scene. The node and scene tests build a small world in a
 * headless app and compare the whole output, so key order, node order and the two decimals are
 * part of what is checked.
 */
#include <gtest/gtest.h>

#include "engine/headless/HeadlessApp.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/web/NodeReport.h"
#include "engine/widgets/Text.h"
#include "tests/support/TempDir.h"

namespace {

TEST(NodeReportTest, JsonStringsEscapeQuotesBackslashesAndControls) {
  EXPECT_EQ(engine::web::jsonString("plain"), "\"plain\"");
  EXPECT_EQ(engine::web::jsonString("a\"b\\c"), "\"a\\\"b\\\\c\"");
  EXPECT_EQ(engine::web::jsonString("line\nnext\t"), "\"line\\u000anext\\u0009\"");
  EXPECT_EQ(engine::web::jsonString("Русский"), "\"Русский\"");  // UTF-8 as it is
}

TEST(NodeReportTest, ListsActiveNodesOnTheCanvasInCssPixels) {
  testing_support::TempDir dir;
  engine::headless::HeadlessApp app{{.dataDirectory = dir.path(), .assetRoots = {dir.path()}}};
  engine::World& world = app.world();
  engine::Node& canvas = world.createRoot("Canvas");
  canvas.setSize({1080, 1920});
  engine::Node& button = canvas.addChild("Play");
  button.setSize({200, 100});
  // Positions are between centres: -540 + 100 = -440 and -960 + 50 = -910.
  button.setLocalPosition({-440, -910, 0});  // its top-left corner at the canvas's
  engine::Node& label = button.addChild("Label");
  label.setSize({200, 100});
  label.addComponent<engine::Text>().text = "PLAY \"now\"";
  engine::Node& hidden = canvas.addChild("Hidden");
  hidden.setSize({10, 10});
  hidden.addChild("Inside").setSize({10, 10});
  // Turning off the parent also keeps its child "Inside" out of the list.
  hidden.setActive(false);
  engine::Node& away = canvas.addChild("Away");
  away.setSize({10, 10});
  away.setLocalPosition(
      {5000, 5000, 0});  // off the canvas, as the level list while a level is played

  // The canvas at half size, 10 pixels from the store's left edge, two store pixels a CSS pixel.
  engine::Letterbox box;
  box.scale = 0.5f;
  box.offsetX = 10;
  // Each length is scaled, offset, then divided by 2: x is (0 * 0.5 + 10) / 2 = 5, and the canvas
  // width 1080 * 0.5 / 2 = 270.
  const std::string json = engine::web::nodesJson(world, box, 2);
  EXPECT_EQ(
      json,
      "[{\"path\":\"Canvas\",\"text\":\"\",\"x\":5.00,\"y\":0.00,\"w\":270.00,\"h\":480.00},"
      "{\"path\":\"Canvas/Play\",\"text\":\"\",\"x\":5.00,\"y\":0.00,\"w\":50.00,\"h\":25.00},"
      "{\"path\":\"Canvas/Play/Label\",\"text\":\"PLAY \\\"now\\\"\",\"x\":5.00,\"y\":0.00,"
      "\"w\":50.00,\"h\":25.00}]");
}

TEST(NodeReportTest, TheSceneIsItsIndexAndName) {
  testing_support::TempDir dir;
  engine::headless::HeadlessApp app{{.dataDirectory = dir.path(), .assetRoots = {dir.path()}}};
  app.world().addScene(3, "menu", [](engine::World&) {});
  app.world().loadScene(3);
  // The scene is loaded by the frame, so the report is read after it.
  app.runFrames(1, 0.1);
  EXPECT_EQ(engine::web::sceneJson(app.world()), "{\"index\":3,\"name\":\"menu\"}");
}

}  // namespace
