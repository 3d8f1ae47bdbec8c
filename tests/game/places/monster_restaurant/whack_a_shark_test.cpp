#include "game/places/monster_restaurant/whack_a_shark.h"

#include "engine/physics/collider.h"
#include "game/touch/my_global.h"
#include "game/vessels/hit_sth.h"
#include "support/play_stage.h"
#include "support/support.h"

namespace tt {
namespace {

// Three sharks on the floor, two that overlap and one far off, and the hammer lying to their left, its head a unit
// square two units above its foot. Held, the hammer swings through 35 degrees, so its head is aimed to the right of
// what it is to hit, where it covers it all through the swing.
class WhackASharks : public PlayStage {
 protected:
  static constexpr Vec2 kHead{0, 2};

  WhackASharks() {
    for (const float x : {0.f, 0.6f, 8.f}) {
      auto& shark = AddBox("shark", {x, -2}, Vec2(1)).Add<Qob_DiShuShaYuItem>();
      shark.OnCreate();
      MyGlobal::Instance().AllDragHitTars.push_back(Ref<IDragHitTar>(&shark));
      sharks.push_back(&shark);
    }
    Node& tool = AddBox("hammer", {-6, kGroundY}, {1, 2.5f}, {0, 1.25f});
    AddBox("HitColl", {-6, kGroundY + kHead.y}, Vec2(1)).SetParent(tool);
    hammer = &tool.Add<Qob_DiShuChuiZi>();
    tool.Add<SortingGroup>();
    hammer->InitAll();
    hammer->InitCycle();
    hammer->Init_DoneData();
    StepFrames(1);
  }

  void PopUp(std::initializer_list<int> which) {
    for (const int each : which) sharks[each]->ShowAnimaFun();
    StepSeconds(0.35);
  }
  // Picks up the hammer by its handle and carries it until its head, upright, is at that point.
  void Hold(Vec2 head) {
    finger = {-6, kGroundY + 0.5f};
    Press(finger);
    MoveAt(finger + Vec2(0.5f, 0));
    MoveHeadTo(head);
  }
  void MoveHeadTo(Vec2 head) {
    const Vec2 upright = Vec2(hammer->node().Position()) + kHead * hammer->node().WorldScale().y;
    MoveAt(finger + head - upright);
  }
  void MoveAt(Vec2 point) {
    finger = point;
    MoveTo(point);
  }

  Vec2 finger{0};

  std::vector<Qob_DiShuShaYuItem*> sharks;
  Qob_DiShuChuiZi* hammer;
};

TEST_F(WhackASharks, AHammerHeldOverTwoSharksHitsBothAndNoOtherWithinTwoChecks) {
  PopUp({0, 1, 2});
  Hold({0.9f, -2});
  StepSeconds(0.25);
  EXPECT_FALSE(sharks[0]->isShowing);
  EXPECT_FALSE(sharks[1]->isShowing);
  EXPECT_TRUE(sharks[2]->isShowing);
  EXPECT_TRUE(sharks[2]->canHit);
  Release();
}

TEST_F(WhackASharks, ASharkBrushedAtOneCheckOnlyOrNotYetUpLongEnoughIsNotHit) {
  PopUp({2});
  Hold({-4, -2});
  StepSeconds(0.05);
  // Over it for six frames, a tenth of a second: one check, and never two, falls within them.
  MoveHeadTo({8.6f, -2});
  StepFrames(5);
  MoveHeadTo({-4, -2});
  StepSeconds(0.3);
  EXPECT_TRUE(sharks[2]->isShowing);

  // Held over a shark that has only just popped up, the hammer hits it once it can be hit.
  sharks[0]->ShowAnimaFun();
  MoveHeadTo({0.6f, -2});
  StepSeconds(0.2);
  EXPECT_TRUE(sharks[0]->isShowing);
  StepSeconds(0.3);
  EXPECT_FALSE(sharks[0]->isShowing);
}

TEST_F(WhackASharks, LetGoTheHammerStopsCheckingAndStandsUpright) {
  Hold({-4, -2});
  StepSeconds(0.1);
  EXPECT_NE(hammer->node().LocalAngles().z, 0);
  Release();
  EXPECT_EQ(hammer->node().LocalAngles().z, 0);
  PopUp({0});
  hammer->node().SetPosition({0, -2 - kHead.y, 0});
  StepSeconds(0.3);
  EXPECT_TRUE(sharks[0]->isShowing);
}

}  // namespace
}  // namespace tt
