#include "game/minigames/cutscenes/gardener_cat_pre.h"

#include <stdexcept>
#include <string_view>

#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/skeleton/skeleton.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/minigames/cutscenes/garden_tools.h"
#include "support/play_stage.h"

namespace tt {
namespace {

/// The opening over a bare place, the camera at its middle.
class OpeningScene : public PlayStage {
 protected:
  Node& Shot(const char* name) const { return opening->node().Child(name); }
  /// On to the watering shot, its pipe risen and touchable.
  DragWaterPiep& ToWatering() {
    opening = Instantiate(GardenCat_Pre::kTemplate, place).Require<GardenCat_Pre>();
    StepSeconds(GardenCat_Pre::kFirstShotSeconds + 2.5);
    return Shot("waterTree").Child("waterHand").Require<DragWaterPiep>();
  }
  float DryTree() const { return Shot("waterTree").Child("backdrop/dryTree").Require<SpriteRenderer>().color.a; }
  /// How much of the dry tree a second of watering takes, with the nozzle held over that point and moved to and fro
  /// by `wiggle`. The pipe is let go and back at rest afterwards.
  float Water(DragWaterPiep& pipe, Vec2 nozzleAt, float wiggle) {
    const Vec2 grab = Vec2(pipe.node().Position()) + Vec2(0.9f, -1.3f);
    Press(grab);
    const Vec2 there = grab + nozzleAt - Vec2(pipe.node().Position());
    MoveTo(there);
    const float before = DryTree();
    for (int frame = 1; frame <= 60; ++frame) MoveTo(there + Vec2(frame % 2 ? wiggle : 0, 0));
    Release();
    const float taken = before - DryTree();
    StepSeconds(1);
    return taken;
  }

  /// On to the shot of that tool, the ones before it finished at once, once it has come up and can be taken.
  template <class Tool>
  Tool& ToTask(const char* path) {
    DragHand* previous = &ToWatering();
    for (const char* next : {"frogEatWorm/dragFrog", "cutTwig/twigHand"}) {
      StepSeconds(2);
      previous->onWorkFin();
      Node& tool = opening->node().Child(next);
      while (!tool.ActiveInHierarchy()) StepFrames(1);
      StepSeconds(5);  // its entrance
      if (std::string_view(next) == path) return tool.Require<Tool>();
      previous = &tool.Require<DragHand>();
    }
    throw std::runtime_error("no such tool");
  }
  /// Carries a tool, taken at `grab`, until its point `part` is at `to`; the finger stays down.
  static Vec2 Carry(Vec2 grab, const Node& part, Vec2 to) {
    const Vec2 finger = grab + to - Vec2(part.Position());
    MoveTo(finger);
    return finger;
  }

  Ref<GardenCat_Pre> opening;
};

TEST_F(OpeningScene, TheFrogCanBeCarriedSoonAfterACatchButCatchesTheNextOnlyOnceItHasSwallowed) {
  DragFrog& frog = ToTask<DragFrog>("frogEatWorm/dragFrog");
  const Node& mouth = frog.node().Child("hitColl");
  const Node& worm2 = Shot("frogEatWorm").Child("worm2/hit");
  const Node& worm3 = Shot("frogEatWorm").Child("worm3/hit");
  Vec2 finger = Vec2(frog.node().Position()) + Vec2(0, 1.2f);
  Press(finger);
  finger = Carry(finger, mouth, Vec2(worm2.Position()));
  EXPECT_FALSE(worm2.ActiveSelf());
  EXPECT_EQ(frog.skAnim->CurrentName(), "dian");

  // Busy with the worm: it does not follow the finger, and a tap plays nothing over its snap.
  const Vec3 caught = frog.node().Position();
  StepSeconds(0.3);
  MoveTo(finger + Vec2(1, 0));
  EXPECT_EQ(frog.node().Position(), caught);
  // Half a second in it follows again, but its mouth stays shut until the worm is swallowed.
  StepSeconds(0.3);
  finger = Carry(finger, mouth, Vec2(worm3.Position()));
  EXPECT_NE(frog.node().Position(), caught);
  EXPECT_TRUE(worm3.ActiveSelf());
  EXPECT_EQ(frog.finCount, 0);
  StepSeconds(0.8);
  EXPECT_EQ(frog.finCount, 1);
  Carry(finger, mouth, Vec2(worm3.Position()) + Vec2(0.05f, 0));
  EXPECT_FALSE(worm3.ActiveSelf());
  Release();
}

TEST_F(OpeningScene, TheShrubWaitsForEveryTwigAndACutTwigStaysCut) {
  CutTwigHand& shears = ToTask<CutTwigHand>("cutTwig/twigHand");
  const Node& blades = shears.node().Child("hit");
  const Vec2 shrub = Vec2(Shot("cutTwig").Child("shrub").Position());
  const Vec2 twig1 = Vec2(Shot("cutTwig").Child("twig1").Position());
  Vec2 finger = Vec2(shears.node().Position());
  Press(finger);
  finger = Carry(finger, blades, shrub);
  finger = Carry(finger, blades, shrub + Vec2(0.3f, 0));
  StepSeconds(0.5);
  EXPECT_NE(shears.bgSkAnim->CurrentName(), "mao");

  finger = Carry(finger, blades, twig1);
  StepSeconds(0.6);
  EXPECT_EQ(shears.finCount, 1);
  finger = Carry(finger, blades, twig1 + Vec2(0.1f, 0));
  StepSeconds(0.6);
  EXPECT_EQ(shears.finCount, 1);
  Release();
}

TEST_F(OpeningScene, OnlyMovingWaterNearTheNozzleWashesTheDryTreeAway) {
  DragWaterPiep& pipe = ToWatering();
  const Vec2 tree = Vec2(Shot("waterTree").Child("backdrop/dryTree").Position());
  const float top = Shot("waterTree").Child("backdrop/dryTree").Require<SpriteRenderer>().Bounds().max.y;

  EXPECT_EQ(Water(pipe, tree, 0), 0);                            // held still
  EXPECT_EQ(Water(pipe, {tree.x, top + 0.3f}, 0.05f), 0);        // moving, but beyond the jet's short reach
  EXPECT_NEAR(Water(pipe, tree, 0.05f), pipe.fadeSpeed, 0.01f);  // a second of moving water
  EXPECT_FALSE(pipe.node().Child("jet").Require<ParticleSystem>().IsEmitting());
}

TEST_F(OpeningScene, EachTaskWaitsForItsToolAndPutsItAwayAtRestBeforeTheNextShot) {
  DragWaterPiep& pipe = ToWatering();
  StepSeconds(120);
  EXPECT_TRUE(Shot("waterTree").ActiveSelf());
  EXPECT_FALSE(Shot("frogEatWorm").ActiveSelf());

  pipe.onWorkFin();
  StepSeconds(GardenCat_Pre::kToolSettle + 0.15);
  // Back where it rests first, and only then dropped below the screen.
  EXPECT_NEAR(pipe.node().LocalPosition().x, pipe.showLPos.x, 1e-3f);
  EXPECT_TRUE(pipe.node().ActiveSelf());
  StepSeconds(GardenCat_Pre::kToolDrop);
  EXPECT_FALSE(pipe.node().ActiveSelf());
  EXPECT_EQ(pipe.node().LocalPosition().y, pipe.showLPos.y);
  StepSeconds(GardenCat_Pre::stepSpacingSec);
  EXPECT_TRUE(Shot("frogEatWorm").ActiveSelf());
  EXPECT_TRUE(Shot("waterTree").ActiveSelf());  // fading out over it
  StepSeconds(GardenCat_Pre::stepSpacingSec + 0.1);
  EXPECT_FALSE(Shot("waterTree").ActiveSelf());
}

TEST_F(OpeningScene, PlaysOnlyTheFirstTimeASaveOpensTheSalonAndItsEndStartsTheSpa) {
  SaveManager::DataInfo().watchedSalonOpening = false;
  Node& salon = Node::Create("salon", place);
  int spaStarts = 0;
  const Ref<GardenCat_Pre> first = GardenCat_Pre::OpenSalon(salon, [&] { ++spaStarts; });
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->node().IsInside(salon));
  EXPECT_EQ(spaStarts, 0);
  // Playing the chain to its last shot: each tool finishes as soon as it is up.
  for (const char* tool : {"waterTree/waterHand", "frogEatWorm/dragFrog", "cutTwig/twigHand"}) {
    Node& hand = first->node().Child(tool);
    while (!hand.ActiveInHierarchy()) StepFrames(1);
    StepSeconds(2);
    hand.Require<DragHand>().onWorkFin();
  }
  StepSeconds(30);
  EXPECT_EQ(spaStarts, 1);

  EXPECT_FALSE(GardenCat_Pre::OpenSalon(salon, [&] { ++spaStarts; }));
  EXPECT_EQ(spaStarts, 2);
}

TEST_F(OpeningScene, LeavingTheSalonInTheMiddleOfItLeavesNothingRunning) {
  SaveManager::DataInfo().watchedSalonOpening = false;
  Node& salon = Node::Create("salon", place);
  int spaStarts = 0;
  const Ref<GardenCat_Pre> opening = GardenCat_Pre::OpenSalon(salon, [&] { ++spaStarts; });
  StepSeconds(GardenCat_Pre::kFirstShotSeconds + 0.5);  // the first shot fading over the watering
  salon.Destroy();
  StepSeconds(60);
  EXPECT_FALSE(opening);
  EXPECT_FALSE(GardenCat_Pre::instance());
  EXPECT_EQ(spaStarts, 0);
  // The next visit begins at the spa.
  GardenCat_Pre::OpenSalon(Node::Create("again", place), [&] { ++spaStarts; });
  EXPECT_EQ(spaStarts, 1);
}

}  // namespace
}  // namespace tt
