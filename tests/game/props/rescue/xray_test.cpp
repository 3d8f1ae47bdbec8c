#include "game/props/rescue/xray.h"

#include "game/characters/character.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/touch/my_global_light.h"
#include "support/play_stage.h"

namespace tt {
namespace {

constexpr int kTownsperson = 1110;

/// A belt whose carriage is the scanner itself, riding 4 units to the right, with a mask, a light and a head.
class Belt : public PlayStage {
 protected:
  Belt() {
    Node& end = AddBox("end", {4, kGroundY}, Vec2(0));
    Node& mask = AddBox("mask", {2, kGroundY}, Vec2(0));
    head = AddBox("head", {4, 2}, Vec2(0));
    Node& box = AddBox("xray", {0, kGroundY}, {2, 3}, {0, 1.5f});
    Node::Create("0", box).SetLocalPosition(Vec3(0));
    scanner = box.Add<Wk_SaoMiao>();
    scanner->Mytitle = _MyTitleEnum::chair;
    scanner->charaEndTra = end;
    scanner->SquareMask = mask;
    scanner->SaoMiaoYi = head;
    scanner->SaoMiaoYiTargetY = 0;
    scanner->InitAll();
    StepFrames(1);
  }

  Character& Townsperson(float x) {
    Character& who = *SpawnManager::CreateObject(kTownsperson, place, Vec3(x, kGroundY, 0)).Get<Character>();
    StepFrames(1);
    return who;
  }
  /// Let go on the belt, until she has settled and the ride has begun.
  void PutOn(Character& who) {
    scanner->InVessel(who);
    for (int frame = 0; frame < 120 && !scanner->tmpGood; ++frame) StepFrames(1);
    ASSERT_TRUE(scanner->tmpGood);
  }

  Ref<Wk_SaoMiao> scanner;
  Ref<Node> head;
};

TEST_F(Belt, NothingElseGoesOnFromTheStartOfTheRideUntilHerRelease) {
  Character& first = Townsperson(-3);
  Character& second = Townsperson(-5);
  PutOn(first);
  // Within the first two seconds, while the scanner's own collider is still on, and during the sweep.
  float at = 0;
  for (float next : {0.1f, 1.5f, 6.0f}) {
    StepSeconds(next - at);
    at = next;
    EXPECT_FALSE(scanner->CanInVessel(second)) << at << " s into the ride";
  }
  StepSeconds(8);
  EXPECT_FALSE(scanner->Busy());
  EXPECT_FALSE(Ref<Goods>(first)->parentVessel == Ref<Vessel>(scanner));
  EXPECT_TRUE(scanner->CanInVessel(second));
}

TEST_F(Belt, LeavingDuringTheScanPutsEveryLayerBack) {
  Character& who = Townsperson(-3);
  PutOn(who);
  StepSeconds(2.5f);
  ASSERT_TRUE(scanner->saoMiaoIng);
  ASSERT_EQ(who.node().Layer(), Wk_SaoMiao::kViewLayer);
  ASSERT_EQ(MyGlobalLight::Instance().node().Layer(), Wk_SaoMiao::kViewLayer);

  EventManager::Send(EventID::StartLoading);
  EXPECT_FALSE(scanner->saoMiaoIng);
  EXPECT_EQ(MyGlobalLight::Instance().node().Layer(), 0);
  EXPECT_EQ(scanner->SquareMask->Layer(), 0);
  int highest = 0;
  scanner->node().Visit([&](Node& each) { highest = std::max(highest, each.Layer()); });
  EXPECT_EQ(highest, 0);
  // Nor does the rest of the scan come back to put them on the view layer again.
  StepSeconds(12);
  EXPECT_EQ(MyGlobalLight::Instance().node().Layer(), 0);
}

// The belt itself is never seen in the view.
TEST_F(Belt, TheViewLeavesOutTheBelt) {
  Node& belt = Node::Create("chuansongdaiTray", scanner->node());
  Character& who = Townsperson(-3);
  PutOn(who);
  StepSeconds(2.5f);
  EXPECT_EQ(belt.Layer(), 0);
  EXPECT_EQ(who.node().Layer(), Wk_SaoMiao::kViewLayer);
}

TEST(XRayFilm, ShowsFewerMarksThanItHasAndSometimesNone) {
  Node& film = Node::Create("film");
  for (int i = 0; i < 3; ++i) Node::Create("ring", film, false);
  RC_PianZi& marks = film.Add<RC_PianZi>();
  bool sawNone = false, sawSome = false;
  for (int round = 0; round < 200; ++round) {
    for (Node* ring : film.Children()) ring->SetActive(false);
    marks.RandCircle();
    int shown = 0;
    for (Node* ring : film.Children()) shown += ring->ActiveSelf();
    EXPECT_LT(shown, 3);
    sawNone |= shown == 0;
    sawSome |= shown == 2;
  }
  EXPECT_TRUE(sawNone);
  EXPECT_TRUE(sawSome);
  film.Destroy();
}

}  // namespace
}  // namespace tt
