/*
 * Tries the rules of many special vessels: what they accept, how they lay or turn a thing, and
 * what they change on it while they hold it. Most vessels are built on bare boxes, and things come
 * in by a drop through PutIn or by the rebuild calls used for saved contents. Several tests then
 * take the thing out again, because a look, a mask or a lock that was put on must also come off.
 */
#include "game/props/home/vessel_rules.h"

#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "game/characters/baby.h"
#include "game/characters/character.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/vessels/hand_slot.h"
#include "game/wardrobe/racks.h"
#include "support/play_stage.h"

namespace tt {
namespace {

class VesselRules : public PlayStage {
 protected:
  static constexpr int kAdultId = 1116, kBabyId = 1052, kGlassId = 4300;

  Goods& Named(std::string name, Vec2 at = {6, kGroundY}) {
    Goods& goods = AddGoods(at);
    goods.node().SetName(std::move(name));
    return goods;
  }
  template <class T>
  T& Spawn(int id, Vec2 at = {8, kGroundY}) {
    return *SpawnManager::CreateObject(id, place, Vec3(at, 0)).Get<T>();
  }
  // Allows a second for the drop, so that the thing's place and angle are final when they are
  // read.
  static void PutIn(Vessel& vessel, Goods& goods) {
    vessel.InVessel(goods, vessel.pos());
    StepSeconds(1);
  }
};

TEST_F(VesselRules, EachNarrowSlotTakesWhatItsNameOrKindAllows) {
  auto& floating = AddVessel<Furn_PiaofuVessel>({0, 0}, Vec2(2));
  auto& noBaby = AddVessel<Vessel_Furn_bx>({0, 0}, Vec2(2));
  auto& brushes = AddVessel<Vessel_YaShua>({0, 0}, Vec2(2));
  auto& display = AddVessel<Vessel_RemoveEvent>({0, 0}, Vec2(2));
  struct Case {
    std::string name;
    Vessel* slot;
    bool takes;
  } cases[] = {
      {"FurnYouLing", &floating, true},  {"duck_FurnYouLing2", &floating, true},
      {"furnyouling", &floating, false}, {"yashua_blue", &brushes, true},
      {"YaShua", &brushes, false},       {"teddy", &noBaby, true},
      {"yashua_blue", &display, false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.slot->CanInVessel(Named(c.name)), c.takes) << c.name;
  // The baby is refused for what it is, not for its name; the plain "teddy" above went into the
  // same slot.
  EXPECT_FALSE(noBaby.CanInVessel(Spawn<Ho_Baby>(kBabyId)));
}

TEST_F(VesselRules, ABrushStandsAtTheAngleOfTheCupsFirstChildWhateverItsOwn) {
  Node& cup = AddBox("cup", {0, 0}, Vec2(2));
  // The cup's first child lends its angle to the brush. The brush starts at -70, so ending at 20
  // shows that its own angle was replaced and not added to.
  Node::Create("lean", cup).SetLocalAngles({0, 0, 20});
  auto& slot = cup.Add<Vessel_YaShua>();
  slot.InitAll();
  Goods& brush = Named("yashua");
  brush.node().SetLocalAngles({0, 0, -70});
  PutIn(slot, brush);
  EXPECT_NEAR(brush.localAngle().z, 20, 1e-3f);
  EXPECT_NEAR(brush.endlocalAngle.z, 20, 1e-3f) << "the angle that its record keeps";
}

// A spot saved before a shelf moved or narrowed may lie far off it; one near its ends is as a drop left it.
TEST_F(VesselRules, ARebuildLaysWhatWasSavedFarBeyondAShelfsEndsOnTheShelf) {
  Vessel& shelf = AddVessel({0, 0}, Vec2(2));
  // The two points mark the shelf's ends, at -1 and 1.
  for (const float x : {-1.f, 1.f}) Node::Create("Point", shelf.node()).SetLocalPosition({x, 0, 0});
  shelf.pointCount = 2;
  struct Case {
    float saved;
    bool isMoved;
  };
  // A spot 0.4 beyond an end, at 1.4, is left alone, while those 4 and 5 beyond, at 5 and -6, are
  // brought back between the ends.
  for (const Case& each : {Case{-6, true}, Case{5, true}, Case{0.3f, false}, Case{1.4f, false}}) {
    Goods& toy = Named("toy");
    // The toy is set up as a rebuild finds it, already a child of the shelf and at its saved spot,
    // before InitInVessel judges that spot.
    toy.node().SetParent(shelf.node());
    toy.SetLocalPos({each.saved, 0, 0});
    ASSERT_TRUE(shelf.InitInVessel(toy));
    const float x = toy.localPos().x;
    if (each.isMoved) {
      EXPECT_TRUE(x >= -1 && x <= 1) << "saved at " << each.saved << ", now at " << x;
    } else {
      EXPECT_FLOAT_EQ(x, each.saved);
    }
    // Taken out again, so that the next toy finds the shelf empty.
    toy.OutVessel(true);
    StepFrames(1);
  }
}

TEST_F(VesselRules, WhatADisplayHoldsShowsItsDisplayLookUntilItIsTakenOut) {
  auto& display = AddVessel<Vessel_RemoveEvent>({0, 0}, Vec2(2));
  Goods& shell = Named("shell");
  shell.node().Add<SpriteRenderer>();
  Node& look = Node::Create("onDisplay", shell.node());
  look.SetActive(false);
  // The display refuses drops, so its contents come by the rebuild call. Start follows it, when
  // there is something whose look can be changed.
  display.InVessel_Rebuild(shell);
  display.Start();
  EXPECT_FALSE(shell.node().Get<SpriteRenderer>()->Enabled());
  EXPECT_TRUE(look.ActiveSelf());

  shell.OutVessel(true);
  StepFrames(1);
  // Taking it out puts both back: the goods' own picture is drawn again and the display look is
  // hidden.
  EXPECT_TRUE(shell.node().Get<SpriteRenderer>()->Enabled());
  EXPECT_FALSE(look.ActiveSelf());
  EXPECT_FALSE(display.CanInVessel(shell)) << "it cannot go back";
}

TEST_F(VesselRules, AMaskedSeatMasksWhatItsSitterHoldsAndUnmasksWhatIsTakenFromHerHand) {
  Node& seat = AddBox("seat", {0, 0}, {3, 3});
  auto& vessel = seat.Add<Vessel>();
  vessel.Mytitle = _MyTitleEnum::rock;
  vessel.InitAll();
  auto& mask = seat.Add<Vrssel_ResetMask>();
  // The mode must be chosen before InitAll; the mask sits on the same node as the vessel it
  // serves.
  mask.maskInteraction = MaskInteraction::VisibleInsideMask;
  mask.InitAll();
  auto& adult = Spawn<Character>(kAdultId);
  PutIn(vessel, adult);
  EXPECT_EQ(adult.skAnim->maskInteraction, MaskInteraction::VisibleInsideMask);

  Goods& glass = Spawn<Goods>(kGlassId, {-8, kGroundY});
  // The glass is given after the sitter has been masked, so the mask must also reach things that
  // arrive in her hand later.
  PutIn(*adult.rHandVessel, glass);
  const Ref<SpriteRenderer> picture = glass.node().GetBelow<SpriteRenderer>();
  EXPECT_EQ(picture->maskInteraction, MaskInteraction::VisibleInsideMask);
  // She stays in the seat, so the glass must lose the mask through leaving her hand alone.
  glass.OutVessel(true);
  StepFrames(1);
  EXPECT_EQ(picture->maskInteraction, MaskInteraction::None);
}

TEST_F(VesselRules, AVesselLockLocksItsVesselsAndWhatTheyHoldOnlyWhileEnabled) {
  Node& root = Node::Create("vessels", *place);
  Vessel& shelf = AddVessel({0, 0}, Vec2(2));
  shelf.node().SetParent(root);
  Goods& toy = Named("toy");
  PutIn(shelf, toy);
  Node& lockNode = Node::Create("lock", *place);
  // Switched off before the lock is added, so that it does not start working until its root has
  // been set.
  lockNode.SetActive(false);
  lockNode.Add<Palace_VesselUseful>().tran_vesselsRoot = root;

  // Both changes are checked without stepping a frame: the lock works within the call that
  // switches its node on, and lets go within the one that switches it off.
  lockNode.SetActive(true);
  EXPECT_FALSE(shelf.canUseVessel);
  EXPECT_FALSE(toy.canTouch);
  lockNode.SetActive(false);
  EXPECT_TRUE(shelf.canUseVessel);
  EXPECT_TRUE(toy.canTouch);
}

TEST_F(VesselRules, HangersAreLinedUpAtTheGivenPointsAndThoseBeyondThemStay) {
  Node& rack = Node::Create("rack", *place);
  auto& tool = rack.Add<UpdateHYYCTool>();
  // Two points for three hangers. They are paired in order, so the hangers at 5 and 6 move and the
  // third keeps its x of 7.
  tool.posArr = {{-1, 2}, {1, 2}};
  std::vector<Ref<Node>> hangers;
  for (float x : {5.f, 6.f, 7.f}) {
    Node& hanger = AddBox("hanger", {x, 0}, Vec2(1));
    hanger.SetParent(rack);
    hanger.Add<YijiaVessel>();
    hangers.push_back(hanger);
  }
  tool.LineUp();
  EXPECT_EQ(Vec2(hangers[0]->LocalPosition()), Vec2(-1, 2));
  EXPECT_EQ(Vec2(hangers[1]->LocalPosition()), Vec2(1, 2));
  EXPECT_EQ(hangers[2]->LocalPosition().x, 7);
}

}  // namespace
}  // namespace tt
