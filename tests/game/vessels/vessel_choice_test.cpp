/*
 * Checks which vessel a dropped or dragged thing goes to. The first tests lay out overlapping or
 * stacked vessels and compare the choice by kind, nesting, height, depth and willingness. The
 * later ones build dolls with one slot each and ask HitSth, which learns of dolls through events.
 * Positions are chosen so that a single rule decides each expectation.
 */
#include "game/vessels/vessel_choice.h"

#include "game/core/events/event_manager.h"
#include "game/core/spawn/go_data.h"
#include "game/touch/my_global.h"
#include "game/vessels/chara_inside_vessel.h"
#include "game/vessels/hit_sth.h"
#include "support/play_stage.h"

namespace tt {
namespace {

using enum _MyTitleEnum;

class TestFloor : public Vessel {
 public:
  COMPONENT(TestFloor, Vessel)
  FloorRole GetFloorRole() const override {
    // The title decides the role, so one class serves as both the room's floor and the raised
    // floors within it.
    return Mytitle == ground ? FloorRole::kRoomFloor : FloorRole::kRaisedFloor;
  }
};

DEFINE_TYPE(TestFloor);

class VesselChoice : public PlayStage {
 protected:
  // Chains the two steps under test: gather the takers below the point, then pick one, or null
  // when there are none.
  Vessel* Choice(Vec2 point) { return ChooseVessel(TakersUnder(toy, point)).get(); }
  Vessel& AddFloor(Vec2 center, Vec2 size, _MyTitleEnum kind, float z) {
    Vessel& floor = AddVessel<TestFloor>(center, size, kind);
    // AddVessel places it in two dimensions; the depth that ranks floors is set here.
    floor.SetPos({center, z});
    return floor;
  }

  Goods& toy = AddGoods({15, 0});
};

TEST_F(VesselChoice, TheLaterKindWinsUnlessAnotherLiesWithinIt) {
  Vessel& table = AddVessel({0, 0}, Vec2(2), rock);
  Vessel& rack = AddVessel({0, 0}, Vec2(2), shelf);
  // Added last and still not chosen, so it is the kind that counts and not the order of adding.
  AddVessel({0, 0}, Vec2(2), cup);
  EXPECT_EQ(Choice({0, 0}), &rack);
  table.node().SetParent(rack.node());
  EXPECT_EQ(Choice({0, 0}), &table);
  // A vessel the toy has already been in drops out, and the choice falls back to the rack.
  toy.wasInVessels = {table};
  EXPECT_EQ(Choice({0, 0}), &rack);
}

TEST_F(VesselChoice, AFallStopsAtTheFirstWillingVesselAboveTheGround) {
  // Three vessels are unwilling for different reasons: a closed list, a width of 0.5 under a
  // one-unit toy, and being switched off. The fall must pass them all.
  AddVessel({0, 3}, Vec2(1)).onlyInclude = true;
  AddVessel({0, 2}, Vec2(0.5f)).limitWidth = true;
  AddVessel({0, 1}, Vec2(1)).SetVesselCanUse(false);
  Vessel& table = AddVessel({0, -1}, Vec2(1));
  Vessel& onTheFloor = AddVessel({0, -4}, Vec2(1));
  EXPECT_EQ(Choice({0, 5}), &table);
  // From -2 the only vessel below is the one on the floor. It is not reached by falling, only by
  // letting go right on it.
  EXPECT_EQ(Choice({0, -2}), nullptr);
  EXPECT_EQ(Choice({0, -4}), &onTheFloor);

  // A full table that may not be overridden refuses, and the fall does not go on to the vessel on
  // the floor.
  table.maxCount = 1;
  table.canOverride = false;
  table.InVessel(AddGoods({0, 0}));
  EXPECT_EQ(Choice({0, 5}), nullptr);
}

TEST_F(VesselChoice, AFurnishedRoomUsesTheFarthestFloorThatIsNotCovered) {
  Vessel& room = AddFloor({0, -4}, {30, 1}, ground, 5);
  Vessel& far = AddFloor({0, -1}, {4, 1}, groundVessel, 2);
  AddVessel({8, -6}, Vec2(1), shelf);
  Vessel& near = AddFloor({0, -2.5f}, {4, 1}, groundVessel, 1);
  toy.hitTitles = {ground, groundVessel, shelf};
  for (const auto choose : {ChooseInFurnishedRoom, ChooseByPriority}) {
    // The first pass leaves this floor moved, so it is put back for the second chooser.
    near.SetPos({0, -2.5f, 1});
    room.node().SetParent(Node::Create("floor", place));
    EXPECT_EQ(choose(toy, {0, 3}).get(), &far);
    EXPECT_EQ(choose(toy, {8, 3}).get(), &room) << "the shelf is beyond the floor";
    // The floors are one unit tall. At 1.5 apart they are clear of each other; now, at 0.4 apart,
    // the near one covers the far one and wins.
    near.SetPos({0, -1.4f, 1});
    EXPECT_EQ(choose(toy, {0, 3}).get(), &near);
  }
}

TEST_F(VesselChoice, ADecoratingToyRanksKindsAndNeedsNoFloor) {
  Vessel& rack = AddVessel({0, -1}, Vec2(1), shelf);
  Vessel& table = AddVessel({0, 1}, Vec2(1), rock);
  EXPECT_EQ(ChooseByPriority(toy, {0, 3}).get(), &rack);
  // With no room left on the rack, the higher table of the lesser kind is taken.
  rack.maxCount = 0;
  EXPECT_EQ(ChooseByPriority(toy, {0, 3}).get(), &table);

  Goods& stray = AddGoods<Toys_F>({5, 2});
  stray.HitVessel();
  StepSeconds(2);
  EXPECT_FLOAT_EQ(stray.pos().y, kGroundY);
}

// Accepts any goods while it is usable, which leaves the order of asking as the only thing that
// decides.
class TestSlot : public CharaInsideVessel {
 public:
  COMPONENT(TestSlot, CharaInsideVessel)
  bool CanInVessel(Goods&) override { return canUseVessel; }
};

DEFINE_TYPE(TestSlot);

class TestDoll : public Goods, public ICharaInsideVesselPar {
 public:
  COMPONENT(TestDoll, Goods)
};

DEFINE_TYPE(TestDoll);

class CharaChoice : public VesselChoice {
 protected:
  TestDoll& AddDoll(float z, _MyTitleEnum kind, float x = 0) {
    auto& doll = AddGoods<TestDoll>({x, 0});
    // The slot needs its title and its place under the doll before ListSlots gathers it, and the
    // doll is announced only after that.
    Node::Create("slot", doll.node()).Add<TestSlot>().Mytitle = kind;
    doll.SetPos({x, 0, z});
    doll.ListSlots();
    EventManager::Send(EventID::OnCreatObj, GoData{doll.node(), doll});
    return doll;
  }
};

TEST_F(CharaChoice, TheFrontCharacterIsAskedFirstButNeverToHoldItself) {
  TestDoll& behind = AddDoll(2, character_Mouth);
  TestDoll& front = AddDoll(1, characters_hand);
  // The mouth is named first, but the doll at the smaller depth is in front and its hand wins.
  EXPECT_EQ(HitSth::HitCharaVessel(toy, {character_Mouth, characters_hand})->insideVesselPar().get(), &front);
  EXPECT_FALSE(HitSth::HitCharaVessel(front));

  EXPECT_TRUE(HitSth::_HitMouth_OnDrag(Vec2(0.4f, 0)));
  // Collecting withdraws the doll from the search, so its mouth is no longer found at the same
  // point.
  EventManager::Send(EventID::OnCollectObj, GoData{behind.node(), behind});
  EXPECT_FALSE(HitSth::_HitMouth_OnDrag(Vec2(0.4f, 0)));
}

// Those standing on one floor stand at one depth, give or take a hair. Of them, the one it is let go over is asked
// first, not the one that came into the place first: a plate let go over a girl's hand went to the girl beside her.
// One who stands clearly in front is still asked before them.
TEST_F(CharaChoice, OfThoseAtOneDepthTheOneItIsOverIsAskedFirst) {
  // The toy hangs at x 15, so the dolls are 3, 0.5 and 3 away. A depth lead of 0.01 counts as
  // equal, while the 0.1 lead further down does not.
  AddDoll(0.99f, characters_hand, 12);
  TestDoll& under = AddDoll(1, characters_hand, 15.5f);
  AddDoll(1, characters_hand, 18);
  EXPECT_EQ(HitSth::HitCharaVessel(toy, {characters_hand})->insideVesselPar().get(), &under);
  toy.OutVessel(true);
  TestDoll& inFront = AddDoll(0.9f, characters_hand, 12);
  EXPECT_EQ(HitSth::HitCharaVessel(toy, {characters_hand})->insideVesselPar().get(), &inFront);
}

}  // namespace
}  // namespace tt
