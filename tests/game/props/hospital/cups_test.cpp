/*
 * Drives a slot that fills cups and a seat that places its sitter, by stepping game time and
 * checking state between steps. A cup goes in through InVessel, the slot reports its landing
 * through onChildAddedFin, and the water follows after a delay during which canAdd is false. The
 * cup's own inner slot is asked what it accepts before and after a fill. The seat tests share no
 * state with the cups.
 */
#include "game/props/hospital/cups.h"

#include "game/characters/character.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/touch/my_coll_button.h"
#include "support/play_stage.h"

namespace tt {
namespace {

constexpr int kPaperCup = 28100, kTownsperson = 1110;
constexpr std::string_view kJuice = "#FFA63C";

/// The dispenser's slot with its tap, and paper cups of the reception.
class Dispenser : public PlayStage {
 protected:
  Dispenser() : slot(AddBox("slot", {0, 0}, {1, 1.2f}).Add<Qob_YSJCupVessel>()) {
    // The button is already on the node when InitAll runs, and the frame after it lets the slot
    // start before a test uses it.
    slot.node().Add<MyCollButton>();
    slot.InitAll();
    StepFrames(1);
  }

  Qob_NewCup& NewCup(Vec2 at) {
    Qob_NewCup& cup = *SpawnManager::CreateObject(kPaperCup, place, Vec3(at, 0)).Get<Qob_NewCup>();
    StepFrames(1);
    return cup;
  }
  void TapSlot() {
    Press({0, 0.3f});
    Release();
  }

  Qob_YSJCupVessel& slot;
};

TEST_F(Dispenser, AnEmptyCupPutInFillsWithWaterHalfASecondLater) {
  Qob_NewCup& cup = NewCup({4, kGroundY});
  ASSERT_TRUE(cup.isEmpty);
  bool landed = false;
  // The listener is added before the cup goes in, so the landing cannot be missed. The waits below
  // count from it: still empty at 0.3 s, full by 0.7 s.
  slot.onChildAddedFin.Add(&slot, [&landed](Goods&) { landed = true; });
  slot.InVessel(cup);
  for (int frame = 0; frame < 120 && !landed; ++frame) StepFrames(1);
  ASSERT_TRUE(landed);
  StepSeconds(0.3f);
  EXPECT_TRUE(cup.isEmpty);
  EXPECT_FALSE(slot.canAdd);
  StepSeconds(0.4f);
  EXPECT_FALSE(cup.isEmpty);
  EXPECT_EQ(cup.waterName, Qob_YSJCupVessel::kWater);
  EXPECT_TRUE(slot.canAdd);
}

TEST_F(Dispenser, ATapWhilePouringIsIgnoredAndAFullCupStaysAsItWas) {
  Qob_NewCup& cup = NewCup({4, kGroundY});
  cup.ChangeCupState(std::string(kJuice));
  ASSERT_FALSE(cup.isEmpty);
  slot.InVessel(cup);
  // Long enough for the landing and a half-second pour, so a slot that refilled full cups would
  // have replaced the juice by now.
  StepSeconds(1.5f);
  EXPECT_EQ(cup.waterName, kJuice);

  cup.ChangeCupState("");
  TapSlot();
  StepSeconds(0.3f);
  // This tap comes 0.3 s into the pour. The check is 0.55 s after the first tap but 0.25 s after
  // this one, so a restarted pour would still leave the cup empty.
  TapSlot();
  // Filled by the first tap's pour, which the second did not restart.
  StepSeconds(0.25f);
  EXPECT_FALSE(cup.isEmpty);
}

TEST_F(Dispenser, OnlyACupGoesInAndOnlyAnEmptyCupTakesAnother) {
  Goods& teddy = SpawnTeddy({6, kGroundY});
  EXPECT_FALSE(slot.CanInVessel(teddy));

  Qob_NewCup& outer = NewCup({2, kGroundY});
  Qob_NewCup& inner = NewCup({4, kGroundY});
  ASSERT_TRUE(outer.CupVessel());
  EXPECT_TRUE(slot.CanInVessel(outer));
  EXPECT_FALSE(outer.CupVessel()->CanInVessel(teddy));
  EXPECT_TRUE(outer.CupVessel()->CanInVessel(inner));
  // The same inner cup was accepted just above, so the refusal below can come from nothing but the
  // water in the outer one.
  outer.ChangeCupState(std::string(Qob_YSJCupVessel::kWater));
  EXPECT_FALSE(outer.CupVessel()->CanInVessel(inner));
}

using VisitorSeat = PlayStage;

TEST_F(VisitorSeat, ACharacterSitsTowardsTheWayItFacesAndLiftedByItsSize) {
  Qob_ChairSingle& seat = AddVessel<Qob_ChairSingle>({0, 0}, {1.7f, 2.6f}, _MyTitleEnum::chair);
  Node& point = Node::Create("charaPoint", seat.node());
  Goods& teddy = SpawnTeddy({6, kGroundY});
  EXPECT_EQ(seat.SpotOnPoint(teddy), Vec3(0));

  Character& sitter = *SpawnManager::CreateObject(kTownsperson, place, Vec3(3, kGroundY, 0)).Get<Character>();
  StepFrames(1);
  struct Case {
    float scale, pointX;
    int toward;
    Vec3 spot;
  };
  // The expected x is 0.44 times the scale, signed by the facing: 0.44 * 0.8 = 0.352, and -0.352
  // when turned round. Moving the point sideways to 0.5 does not show in x.
  for (const Case& c : {Case{1, 0, 1, {0.44f, 0, 0}}, Case{0.8f, 0.5f, 1, {0.352f, 0.1f, 0}},
                        Case{0.8f, 0.5f, -1, {-0.352f, 0.1f, 0}}}) {
    sitter.node().SetLocalScale(Vec3(c.scale));
    point.SetLocalPosition({c.pointX, -0.8f, 0});
    sitter.SwitchToward(c.toward);
    const Vec3 spot = seat.SpotOnPoint(sitter);
    EXPECT_NEAR(spot.x, c.spot.x, 1e-4f);
    EXPECT_NEAR(spot.y, c.spot.y, 1e-4f);
  }
}

}  // namespace
}  // namespace tt
