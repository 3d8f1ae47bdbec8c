/*
 * Builds fish, flashing lamps and a far background layer on a bare stage, sets their fields by
 * hand, and compares what they do with worked values. The fish's range is measured from many
 * sampled points. The lamps are read through Lit, which turns their nodes into a string that can
 * be compared step by step.
 */
#include "game/places/sele_furn_room/sele_furn_room.h"

#include "engine/render/camera.h"
#include "game/core/events/event_manager.h"
#include "game/touch/my_global.h"
#include "game/touch/scene_property.h"
#include "support/play_stage.h"
#include "support/support.h"

namespace tt {
namespace {

using FloorTower = PlayStage;

TEST_F(FloorTower, AFishKeepsAWholeRangeInsideItsMarks) {
  Node::Create("topLeft", place).SetPosition({-10, 3, 0});
  Node::Create("bottomRight", place).SetPosition({10, -3, 0});
  struct Case {
    Vec2 home, lowest, highest;
  };
  // A range of 4 across and 1.5 up and down; one that crosses a mark starts at it.
  const Case cases[] = {
      {{0, 0}, {-4, -1.5f}, {4, 1.5f}}, {{-8, -2}, {-10, -3}, {-6, -1.5f}}, {{8, 2}, {6, 1.5f}, {10, 3}}};
  // For the home at x = -8, a reach of 4 would begin at -12, past the left mark at -10. The range
  // then runs from -10 to -6, not on to -4.
  for (const Case& each : cases) {
    auto& fish = AddBox("fish", each.home, Vec2(1)).Add<SeF_FishSwim>();
    fish.ltPoint = place->Find("topLeft");
    fish.rdPoint = place->Find("bottomRight");
    fish.swimBasePos = Vec3(each.home, 0);
    // Both start beyond the marks on the wrong side, so the first point replaces them.
    Vec2 least(100), most(-100);
    for (int i = 0; i < 300; ++i) {
      const Vec2 point(fish.GetNextPoint_Local());
      least = glm::min(least, point), most = glm::max(most, point);
    }
    // The extremes come from 300 samples and may fall just short of the range's ends, hence the
    // tolerance.
    EXPECT_NEAR(least.x, each.lowest.x, 0.2f) << each.home.x;
    EXPECT_NEAR(most.x, each.highest.x, 0.2f) << each.home.x;
    EXPECT_NEAR(least.y, each.lowest.y, 0.1f) << each.home.y;
    EXPECT_NEAR(most.y, each.highest.y, 0.1f) << each.home.y;
  }
}

TEST_F(FloorTower, AFishFacesOnlyLeftOrRight) {
  auto& fish = AddBox("fish", {0, 0}, Vec2(1)).Add<SeF_FishSwim>();
  Node& base = Node::Create("base", fish.node());
  fish.InitAll();
  fish.SwitchToward(-1);
  EXPECT_EQ(fish.GetNowToward(), -1);
  // Zero names no side, so the fish keeps its last one.
  fish.SwitchToward(0);
  EXPECT_EQ(fish.GetNowToward(), -1);
  EXPECT_EQ(base.LocalScale().x, -1);
}

/// Which lamps are lit, one letter each, after each step of the cycle.
std::string Lit(const SeF_LightFlash& lights) {
  std::string lit;
  for (size_t i = 0; i < std::max(lights.defTfs.size(), lights.lightTfs.size()); ++i) {
    const bool on = i < lights.lightTfs.size() && lights.lightTfs[i]->ActiveSelf();
    const bool off = i < lights.defTfs.size() && lights.defTfs[i]->ActiveSelf();
    // Exactly one picture of a pair should show; both or neither gives '?', which matches no
    // expected step.
    lit += on == off ? '?' : on ? '1' : '0';
  }
  return lit;
}

TEST_F(FloorTower, TheLampsLightOneByOneThenAllThenNone) {
  struct Case {
    int lamps, unlitOnly;
    std::vector<std::string> steps;
  };
  const Case cases[] = {
      {2, 0, {"10", "01", "11", "00", "10"}},
      // Unlit pictures with no lit ones: only the all-lit and all-dark steps are left, and they alternate.
      {0, 1, {"1", "0", "1"}},
  };
  for (const Case& each : cases) {
    Node& garland = Node::Create("garland", place, false);
    auto& lights = garland.Add<SeF_LightFlash>();
    for (int i = 0; i < each.lamps + each.unlitOnly; ++i) {
      lights.defTfs.push_back(Node::Create("off", garland));
      if (i < each.lamps) lights.lightTfs.push_back(Node::Create("on", garland));
    }
    // The lists are filled while the garland is inactive, so the lamps are complete when it is
    // switched on.
    garland.SetActive(true);
    // Looked at halfway through each step.
    StepSeconds(lights.spacing / 2);
    for (const std::string& step : each.steps) {
      // A lamp with no lit picture reads as lit when its unlit one is hidden.
      std::string seen = Lit(lights);
      if (each.unlitOnly) seen = lights.defTfs[0]->ActiveSelf() ? "0" : "1";
      EXPECT_EQ(seen, step) << each.lamps;
      StepSeconds(lights.spacing);
    }
    garland.Destroy();
    StepFrames(1);
  }
}

TEST_F(FloorTower, TheFarLayerWaitsForItsOwnPlaceThenFollowsTheCamera) {
  auto& layer = Node::Create("far", place).Add<MoveBg_SeF>();
  layer.node().SetPosition({2, 1, 5});
  layer.justX = false;
  layer.moveSpeed = 0.5f;
  layer.leftCamPos_World = {0, 0};
  StepFrames(1);
  const Ref<Camera> camera = SceneProperty::MainCam();
  camera->node().SetPosition({4, 2, -10});

  EventManager::Send(EventID::DoneLoading, RoomNameType::SCRoomTest);
  StepFrames(1);
  // The camera has already moved, yet another room's loading leaves the layer where it was put.
  EXPECT_EQ(layer.node().Position(), Vec3(2, 1, 5));

  EventManager::Send(EventID::DoneLoading, MyGlobal::activeRoomType());
  StepFrames(1);
  // The camera is (4, 2) from the layer's reference point; at speed 0.5 that adds (2, 1) to the
  // start at (2, 1), and the depth of 5 is kept.
  EXPECT_EQ(layer.node().Position(), Vec3(4, 2, 5));
}

}  // namespace
}  // namespace tt
