/*
 * Puts babies, grown-ups and toys into the baby room's furniture and checks who is let in, what
 * the furniture does to them and what is undone when they leave. Goods are spawned away from the
 * furniture, seated through a vessel and given simulated time to land before anything is read.
 * Several effects come a frame or a fraction of a second late, so the steps between an action and
 * its check are part of what is tested. A second fixture adds rooms of crying and quiet babies for
 * a timer that works in two-minute cycles.
 */
#include "engine/scene/node.h"
#include "engine/skeleton/skeleton.h"
#include "game/characters/baby.h"
#include "game/characters/character.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/props/baby_room/baby_beds.h"
#include "game/props/baby_room/folding_seats.h"
#include "game/props/baby_room/random_cry.h"
#include "support/play_stage.h"

namespace tt {
namespace {

constexpr int kAdult = 1116, kBaby = 1052;

class BabyRoomProps : public PlayStage {
 protected:
  // An empty parent means the stage's place. The crying tests pass a room instead, so that the
  // babies hang below the node that carries the timer.
  template <class T = Goods>
  T& Spawn(int id, Vec2 position = {8, kGroundY}, Ref<Node> parent = {}) {
    return *SpawnManager::CreateObject(id, parent ? parent : place, Vec3(position, 0)).Get<T>();
  }
  static void PutIn(Vessel& vessel, Goods& goods) {
    vessel.InVessel(goods, vessel.pos());
    // A full second lets the goods land, since the checks that follow are about seated goods.
    StepSeconds(1);
  }
  static bool MayGoInTheBin(const Goods& goods) {
    // Exactly one title is asked for, so a rule that added trash twice while being applied again
    // would fail here as well as one that lost it.
    return std::ranges::count(goods.hitTitles, _MyTitleEnum::trash) == 1;
  }

  /// The baby's seat as its template has it: "opend" holding the seat "vessel", and "closed".
  Bb_NewToy& BabySeat(bool isOpen) {
    Node& node = AddBox("babySeat", {0, kGroundY}, {1.4f, 1.6f}, {0, 0.8f});
    Node& open = Node::Create("opend", node);
    Node::Create("closed", node);
    Node& seat = Node::Create("vessel", open);
    // The children, the collider and the seat are complete before the toy is added and
    // initialised, so its set-up can find them by name.
    seat.Add<BoxCollider>().size = {1.4f, 1.4f};
    seat.Add<BabyRoom_Vessel_onlyBaby>().InitAll();
    Bb_NewToy& toy = node.Add<Bb_NewToy>();
    // IsOpen is set before the Init calls, as loaded data would be, and Init_DoneData then shows
    // the matching child.
    toy.IsOpen = isOpen;
    toy.hitTitles = {_MyTitleEnum::ground, _MyTitleEnum::trash};
    toy.InitAll();
    toy.InitCycle();
    toy.Init_DoneData();
    // The bin rule is applied with a delay of under 0.3 seconds. Waiting 0.4 lets a pending change
    // settle before the test starts.
    StepSeconds(0.4f);
    return toy;
  }
  static Vessel& SeatOf(Bb_NewToy& toy) { return toy.node().Find("opend/vessel")->Require<BabyRoom_Vessel_onlyBaby>(); }
};

TEST_F(BabyRoomProps, TheRideTheTrampolineAndTheBedTakeBabiesOnlyEvenWhenFull) {
  auto& ride = AddVessel<BabyRoom_Ho_Vessel_Yaoyaole>({0, -2}, {2, 2});
  auto& trampoline = AddVessel<BabyRoom_Vessel_BengChuang>({4, -2}, {2, 2});
  auto& bed = AddVessel<Baby_ho_Vessel_BabyBed>({-4, -2}, {2, 2});
  for (Vessel* vessel : std::initializer_list<Vessel*>{&ride, &trampoline, &bed}) {
    // With room for one, the first baby fills the vessel. The second is accepted all the same, so
    // the count does not hold babies back.
    vessel->maxCount = 1;
    EXPECT_FALSE(vessel->CanInVessel(SpawnTeddy({8, kGroundY})));
    EXPECT_FALSE(vessel->CanInVessel(Spawn(kAdult)));
    Goods& first = Spawn(kBaby, {-8, kGroundY});
    PutIn(*vessel, first);
    EXPECT_TRUE(vessel->CanInVessel(Spawn(kBaby, {-8, kGroundY}))) << "a full one still takes a baby";
  }
}

TEST_F(BabyRoomProps, ABedTurnsWhoeverItHoldsTheWayItFacesAndOffersItsMotions) {
  const struct {
    // A bed with toward 0 names no side, and the baby is expected to face right, as with
    // kFacingRight.
    int toward, facing;
  } cases[] = {{kFacingRight, kFacingRight}, {kFacingLeft, kFacingLeft}, {0, kFacingRight}};
  for (const auto& [toward, facing] : cases) {
    auto& bed = AddVessel<Baby_ho_Vessel_BabyBed>({0, -2}, {2, 2});
    Node::Create("point", bed.node());
    bed.toward = toward;
    StepFrames(1);
    auto& baby = Spawn<Ho_Baby>(kBaby);
    // The baby faces right before it goes in, so in the kFacingLeft case it must be the bed that
    // turned it.
    baby.SwitchToward(kFacingRight);
    PutIn(bed, baby);
    EXPECT_EQ(baby.GetNowToward(), facing) << toward;
    EXPECT_EQ(std::ranges::count(baby.interTriggerList, Ref<IInteractionTrigger>(&bed)), 1);
    baby.OutVessel(true);
    StepFrames(1);
    // The bed has to take its trigger back when the baby leaves, or the baby would go on offering
    // the motions of a bed it is no longer in.
    EXPECT_TRUE(baby.interTriggerList.empty());
  }
}

TEST_F(BabyRoomProps, AMaskScreenClipsOnlyTheBabiesInItUntilTheyLeave) {
  Node& screen = AddBox("screen", {0, -2}, {3, 3});
  // The vessel is on the same node and initialised before the mask is, so the mask's set-up finds
  // it ready.
  auto& vessel = screen.Add<Vessel>();
  vessel.InitAll();
  auto& mask = screen.Add<BabyRoom_WithMask>();
  mask.maskType = MaskInteraction::VisibleInsideMask;
  mask.InitAll();
  auto& baby = Spawn<Ho_Baby>(kBaby);
  auto& adult = Spawn<Character>(kAdult, {-8, kGroundY});
  PutIn(vessel, baby);
  PutIn(vessel, adult);
  EXPECT_EQ(baby.skAnim->maskInteraction, MaskInteraction::VisibleInsideMask);
  // The adult lies in the same vessel as the baby, which shows that being inside is not enough:
  // the mask setting is given to babies only.
  EXPECT_EQ(adult.skAnim->maskInteraction, MaskInteraction::None);
  baby.OutVessel(true);
  StepFrames(1);
  EXPECT_EQ(baby.skAnim->maskInteraction, MaskInteraction::None);
}

TEST_F(BabyRoomProps, TheRockingChairRocksForAGrownUpTownspersonAndPausesWhenSheGoes) {
  auto& seat = AddVessel<Vessel>({0, -2}, {2, 2});
  Node& swing = Node::Create("swing", *place);
  auto& chair = place->Add<BabyRoom_YaoYi>();
  // The seat and the node to be turned are linked before InitAll, so the chair knows both from its
  // set-up on.
  chair.m_vessel = &seat;
  chair.tran_Rotate = &swing;
  chair.InitAll();
  // The baby stays seated while the adult is added, so what starts the rocking is who sits down
  // and not that the seat is taken.
  PutIn(seat, Spawn(kBaby));
  EXPECT_FALSE(chair.isRocking);
  EXPECT_EQ(swing.LocalAngles().z, 0);

  auto& adult = Spawn<Character>(kAdult, {-8, kGroundY});
  PutIn(seat, adult);
  EXPECT_TRUE(chair.isRocking);
  adult.OutVessel(true);
  StepFrames(1);
  EXPECT_FALSE(chair.isRocking);
  // The angle is read after the stop and must not be 0: the swing keeps its tilt and does not
  // return to rest. A second later it must be the same.
  const float stoppedAt = swing.LocalAngles().z;
  EXPECT_NE(stoppedAt, 0);
  StepSeconds(1);
  EXPECT_EQ(swing.LocalAngles().z, stoppedAt) << "paused where it was";
}

TEST_F(BabyRoomProps, ABabyKeepsItsSeatOpenAndOutOfTheBinUntilItIsTakenOut) {
  Bb_NewToy& toy = BabySeat(true);
  EXPECT_TRUE(MayGoInTheBin(toy));
  auto& baby = Spawn<Ho_Baby>(kBaby);
  PutIn(SeatOf(toy), baby);
  EXPECT_FALSE(MayGoInTheBin(toy));
  toy.TouchClickFunc();
  EXPECT_TRUE(toy.IsOpen) << "it does not fold with a baby in it";

  baby.OutVessel(true);
  // The checks fall 0.1 and 0.3 seconds after the baby has left, and the trash title comes back
  // between them. Code that reads hitTitles straight after a change still sees the old state.
  StepSeconds(0.1f);
  EXPECT_FALSE(MayGoInTheBin(toy)) << "the rule is applied a moment later";
  StepSeconds(0.2f);
  EXPECT_TRUE(MayGoInTheBin(toy));
  toy.TouchClickFunc();
  EXPECT_FALSE(toy.IsOpen);
  EXPECT_TRUE(toy.node().Find("closed")->ActiveSelf());
  EXPECT_FALSE(toy.node().Find("opend")->ActiveSelf());
}

TEST_F(BabyRoomProps, ABabySeatHoldingAToyFirstMayStillGoInTheBin) {
  Bb_NewToy& toy = BabySeat(true);
  Vessel& seat = SeatOf(toy);
  seat.maxCount = -1;
  Goods& teddy = SpawnTeddy({8, kGroundY});
  // The teddy is put in without asking CanInVessel. The trash title stays, so what bars the toy
  // from the bin is a baby in the seat and not just something in it.
  seat.InVessel_Rebuild(teddy);
  toy.ChangeCanInTrash();
  StepSeconds(0.3f);
  EXPECT_TRUE(MayGoInTheBin(toy));
}

TEST_F(BabyRoomProps, ABabySeatSavedFoldedIsFoldedOnceItsDataIsApplied) {
  Bb_NewToy& toy = BabySeat(false);
  EXPECT_TRUE(toy.node().Find("closed")->ActiveSelf());
  EXPECT_FALSE(toy.node().Find("opend")->ActiveSelf());
  // SaveTo fills a record from the toy's present state, so a seat loaded folded is saved folded
  // again.
  BabyNewSitSaveData saved;
  toy.SaveTo(saved);
  EXPECT_FALSE(saved.isOpen);
}

TEST_F(BabyRoomProps, TheFoldingChairFoldsOnlyWhenBothItsSeatsAreEmpty) {
  Node& node = AddBox("chair", {0, kGroundY}, {1.6f, 2.4f}, {0, 1.2f});
  auto& chair = node.Add<Bb_ZheDieYi>();
  chair.obj_opend = &Node::Create("opend", node);
  chair.obj_closed = &Node::Create("closed", node);
  chair.vessel = &AddVessel<Vessel>({0, -2}, {1, 1});
  chair.vessel_chara = &AddVessel<Vessel>({0, -1}, {1, 1});
  chair.InitAll();
  // Only the second seat is filled, so the refusal to fold can come from vessel_chara alone.
  PutIn(*chair.vessel_chara, SpawnTeddy({8, kGroundY}));
  chair.ClickFunc();
  EXPECT_TRUE(chair.isOpen);
  // The teddy is still in that vessel, but the chair has lost its link to it. A null vessel_chara
  // is a valid set-up and means that there is one seat to ask.
  chair.vessel_chara = nullptr;
  chair.ClickFunc();
  EXPECT_FALSE(chair.isOpen) << "without a second seat only the first is asked";
  EXPECT_TRUE(chair.obj_closed->ActiveSelf());
  chair.ClickFunc();
  EXPECT_TRUE(chair.obj_opend->ActiveSelf());
}

class RandomCrying : public BabyRoomProps {
 protected:
  // The babies and the timer share this room node, so switching the room off puts both away
  // together.
  RandomCrying() { room = &Node::Create("room", *place); }
  std::vector<Ho_Baby*> Babies(int crying, int quiet) {
    std::vector<Ho_Baby*> babies;
    for (int i = 0; i < crying + quiet; ++i) {
      // Babies stand two units apart from x = -6, so the third is at -2. The first ones in the
      // list cry and the rest are quiet.
      Ho_Baby& baby = Spawn<Ho_Baby>(kBaby, {-6 + i * 2.f, kGroundY}, room);
      if (i < crying) baby.CryFunc();
      babies.push_back(&baby);
    }
    return babies;
  }
  static int Crying(const std::vector<Ho_Baby*>& babies) {
    return static_cast<int>(std::ranges::count_if(babies, [](const Ho_Baby* baby) { return baby->crying; }));
  }
  Node* room;
};

TEST_F(RandomCrying, EveryTwoMinutesAQuietBabyCriesUnlessFourAlreadyDo) {
  const struct {
    // With three crying, the quiet one makes four. With four crying, the fifth stays quiet, and
    // with two crying and none quiet there is nobody to start.
    int crying, quiet, cryingAfter;
  } cases[] = {{0, 2, 1}, {3, 1, 4}, {4, 1, 4}, {2, 0, 2}};
  for (const auto& [crying, quiet, cryingAfter] : cases) {
    // Each case in a room of its own; the one before is put away, and its timer with it.
    room->SetActive(false);
    room = &Node::Create("room", *place);
    const std::vector<Ho_Baby*> babies = Babies(crying, quiet);
    auto& timer = room->Add<BabyRoom_RandomCry>();
    // The timer was added just now, so its count starts here: 119 seconds fall short of 120, and
    // 119 + 1.2 = 120.2 are just past it.
    StepSeconds(119);
    EXPECT_EQ(Crying(babies), crying) << "before the two minutes";
    StepSeconds(1.2f);
    EXPECT_EQ(Crying(babies), cryingAfter) << crying << " crying, " << quiet << " quiet";
    // The timer's list holds the crying babies as well as the quiet ones; it needs both to know
    // how many already cry.
    EXPECT_EQ(timer.babys.size(), babies.size());
  }
}

TEST_F(RandomCrying, ABabyBroughtInBetweenCyclesTakesPartAndLeavingEarlyMakesNoneCry) {
  auto& timer = room->Add<BabyRoom_RandomCry>();
  // The timer has run for 100 seconds before the baby comes. Had it kept them while the room was
  // off, 20 more would make the baby cry, long before the 119 checked below.
  StepSeconds(100);
  const std::vector<Ho_Baby*> babies = Babies(0, 1);
  room->SetActive(false);
  StepSeconds(30);
  room->SetActive(true);
  StepSeconds(119);
  EXPECT_EQ(Crying(babies), 0) << "the count starts again when the room is back";
  StepSeconds(1.2f);
  EXPECT_EQ(Crying(babies), 1);
  EXPECT_EQ(timer.babys.size(), 1u);
}

}  // namespace
}  // namespace tt
