/*
 * Checks the entry rules of the baby room's vessels and what they do with whoever or whatever they
 * take. Some rules go by kind, some by the name of the node, and one by whether a faucet is
 * running. Several vessels act on something outside themselves, such as a baby, a faucet or a
 * crib, and reach it through the node tree or a link set by the test. The tests therefore build
 * that surrounding first, then ask CanInVessel or seat somebody, and read the effect on the other
 * object.
 */
#include "game/props/baby_room/room_vessels.h"
#include "engine/scene/node.h"
#include "game/characters/baby.h"
#include "game/characters/character.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/props/baby_room/faucets.h"
#include "game/props/baby_room/stands.h"
#include "game/touch/my_coll_button.h"
#include "support/play_stage.h"

namespace tt {
namespace {

constexpr int kAdult = 1116, kBaby = 1052, kPinkDye = 28260;

class BabyRoomVessels : public PlayStage {
 protected:
  template <class T = Goods>
  T& Spawn(int id) {
    return *SpawnManager::CreateObject(id, place, Vec3(8, kGroundY, 0)).Get<T>();
  }
  Toys& Named(std::string name) {
    Toys& toy = AddGoods({6, kGroundY});
    // The name rules read the node's name, so it has to be set before a vessel is asked.
    toy.node().SetName(std::move(name));
    return toy;
  }
};

TEST_F(BabyRoomVessels, EachTakesWhatItsRuleSays) {
  auto& withBaby = AddVessel<BabyRoom_Vessel_withBaby>({0, -2}, {2, 2});
  auto& withoutBaby = AddVessel<BabyRoom_Vessel_withoutBaby>({0, -2}, {2, 2});
  // A limit of 0 makes both vessels full without seating anybody.
  withBaby.maxCount = withoutBaby.maxCount = 0;
  Goods& baby = Spawn(kBaby);
  EXPECT_TRUE(withBaby.CanInVessel(baby)) << "a full one takes a baby still";
  EXPECT_FALSE(withoutBaby.CanInVessel(baby));

  auto& limits = AddVessel<Bb_VLimitNames>({0, -2}, {2, 2});
  limits.canInBaby = false;
  // The entry is trimmed and then looked for inside the name, so "  dummy " bars "pinkdummy2" too.
  // Babies are barred by canInBaby, not by this list.
  limits.withoutLimitNames = {"  dummy "};
  EXPECT_FALSE(limits.CanInVessel(baby));
  EXPECT_FALSE(limits.CanInVessel(Named("pinkdummy2")));
  EXPECT_TRUE(limits.CanInVessel(Named("rattle")));

  auto& grownUps = AddVessel<Bb_VessselChara>({0, -2}, {2, 2});
  EXPECT_TRUE(grownUps.CanInVessel(Spawn<Character>(kAdult)));
  EXPECT_FALSE(grownUps.CanInVessel(baby));
}

TEST_F(BabyRoomVessels, ANameRackTakesOnlyItsNamesAndAtAMouthSoothesTheBabyWhenAsked) {
  auto& rack = AddVessel<BabyRoom_Vessel_NameType>({0, -2}, {2, 2});
  rack.nameType = " dummy  ";
  rack.maxCount = 1;
  EXPECT_TRUE(rack.CanInVessel(Named("pinkdummy2"))) << "the blanks around the name are not part of it";
  EXPECT_FALSE(rack.CanInVessel(Named("rattle")));
  // Here the limit is applied along with the name, unlike in a vessel that makes room for a baby.
  rack.maxCount = 0;
  EXPECT_FALSE(rack.CanInVessel(Named("mintdummy"))) << "a full rack refuses even a dummy";

  auto& baby = Spawn<Ho_Baby>(kBaby);
  auto& mouth = AddVessel<BabyRoom_Vessel_NameType>({0, -2}, {2, 2});
  // Hanging below the baby's node is the only link the mouth is given, and it is through it that
  // the right baby is soothed.
  mouth.node().SetParent(baby.node());
  mouth.nameType = "dummy";
  mouth.isForBabyMouth = true;
  baby.CryFunc();
  ASSERT_TRUE(baby.crying);
  EXPECT_FALSE(mouth.CanInVessel(Named("rattle")));
  EXPECT_TRUE(baby.crying) << "only what the mouth takes soothes it";
  // CanInVessel changes state here: it stops the crying when it says yes. Code that calls it only
  // to find out whether a thing would fit soothes the baby as well.
  EXPECT_TRUE(mouth.CanInVessel(Named("pinkdummy")));
  EXPECT_FALSE(baby.crying) << "being asked is enough: the dummy need not go in";

  mouth.isForBabyMouth = false;
  baby.CryFunc();
  mouth.CanInVessel(Named("pinkdummy"));
  EXPECT_TRUE(baby.crying) << "a plain name rack soothes nobody";
}

TEST_F(BabyRoomVessels, ABalloonGoesToTheFirstSpotWhoseNameHoldsItsOwn) {
  auto& holder = AddVessel<Bb_VesselQiQiu>({0, 0}, {3, 3});
  // The match runs the other way from a name rack: the spot's name must contain the balloon's. A
  // short name can fit several spots, and the first in the list wins.
  const Bb_VesselQiQiu::Spot* common = holder.SpotFor("bb_new_qiqiu");
  ASSERT_TRUE(common);
  EXPECT_EQ(common->position, Vec3(0)) << "the common beginning matches the first of all";
  EXPECT_FLOAT_EQ(holder.SpotFor("qiqiu3")->rotation, -22);
  EXPECT_FALSE(holder.CanInVessel(Named("teddy")));

  Toys& balloon = Named("bb_new_qiqiu2");
  ASSERT_TRUE(holder.CanInVessel(balloon));
  holder.InVessel(balloon, holder.pos());
  // The balloon moves and turns to its spot after it is taken, so its place and its angle of 14
  // are read once that is over.
  StepSeconds(1.5f);
  EXPECT_NEAR(balloon.localPos().x, 0.14f, 0.01f);
  EXPECT_NEAR(balloon.localPos().y, -1.34f, 0.01f);
  EXPECT_NEAR(balloon.localAngle().z, 14, 0.1f);
}

TEST_F(BabyRoomVessels, ThePianoLightsOnceForTwoQuickTapsAndGoesOutTwoSecondsAfter) {
  Node& node = AddBox("piano", {0, kGroundY}, {2, 1});
  Node& lit = Node::Create("lit", node);
  lit.SetActive(false);
  node.Add<MyCollButton>();
  auto& piano = node.Add<BabyRoom_Vessel_Qin>();
  piano.obj_qin = &lit;
  piano.InitAll();
  piano.ClickFunc();
  StepSeconds(0.5f);
  piano.ClickFunc();
  // The check comes 2.1 seconds after the first tap and 1.6 after the second. Had the second been
  // taken, the light would have stayed on until 2.5.
  StepSeconds(1.6f);
  EXPECT_FALSE(lit.ActiveSelf()) << "the second tap was not taken, so the first one's two seconds are up";

  auto& baby = Spawn<Goods>(kBaby);
  piano.InVessel(baby, piano.pos());
  StepSeconds(1);
  EXPECT_TRUE(lit.ActiveSelf());
  piano.ClickFunc();
  // The tap's own two seconds run out during this wait, and their end must not switch off the
  // light while the baby is seated.
  StepSeconds(2.5f);
  EXPECT_TRUE(lit.ActiveSelf()) << "lit for as long as somebody sits on it";
}

TEST_F(BabyRoomVessels, ADyeGoesInOnlyWhileTheWaterRuns) {
  Node& faucetNode = AddBox("faucet", {0, 0}, {1, 1});
  auto& faucet = faucetNode.Add<WaterFaucetTool_babyroom>();
  faucet.InitAll();
  // The cup is created below the faucet's node and gets no other link to it, so its place in the
  // tree tells it whose water to ask about.
  Node& cupNode = Node::Create("cup", faucetNode);
  auto& cup = cupNode.Add<BabyRoom_Vessel_RanSe>();
  cup.InitAll();
  Toys& plain = Named("teddy");
  auto& dye = Spawn<BabyRoom_Toy_RanSe>(kPinkDye);
  EXPECT_FALSE(cup.CanInVessel(dye));
  faucet.OpenOrCloseFaucetFun();
  EXPECT_TRUE(cup.CanInVessel(dye));
  EXPECT_FALSE(cup.CanInVessel(plain));
  cup.AddRanSe(dye);
  EXPECT_FLOAT_EQ(faucet.curColor.g, dye.useColor.g);
  // White has a green of 1, so a value under 0.7 shows that the faucet took on a real tint and
  // that the equality above does not merely compare two whites.
  EXPECT_LT(faucet.curColor.g, 0.7f);
  StepFrames(1);
  EXPECT_FALSE(dye.node().ActiveInHierarchy()) << "the dye is used up";
}

TEST_F(BabyRoomVessels, AGrownUpBesideACribMakesTheBabyAnswerOnlyAtTheStartOfAGreeting) {
  auto& crib = AddVessel<Vessel>({-4, -2}, {2, 2});
  auto& baby = Spawn<Ho_Baby>(kBaby);
  // The baby is hung below the crib's node without being seated, which is enough for the stand to
  // find it through babyBedVessel.
  baby.node().SetParent(&crib.node());
  auto& stand = AddVessel<Qob_vessel_babyBedSide>({0, -2}, {2, 3});
  stand.babyBedVessel = &crib;
  stand.charaTowards = kFacingLeft;

  auto& nanny = Spawn<Character>(kAdult);
  // She faces right beforehand, so facing left after the landing is the work of charaTowards.
  nanny.SwitchToward(kFacingRight);
  stand.InVessel(nanny, stand.pos());
  StepSeconds(1);
  EXPECT_EQ(nanny.GetNowToward(), kFacingLeft);
  EXPECT_EQ(std::ranges::count(nanny.interTriggerList, Ref<IInteractionTrigger>(&stand)), 1);

  // The end of the motion is sent first, while the baby still has its earlier state. Sent after
  // the start, it could not show that it changes nothing.
  stand.onPlayAnim(std::string(Qob_vessel_babyBedSide::kGreeting), kMotionEnd);
  EXPECT_NE(baby.stateDefAnim, "chuang/shui");
  stand.onPlayAnim(std::string(Qob_vessel_babyBedSide::kGreeting), kMotionStart);
  EXPECT_EQ(baby.stateDefAnim, "chuang/shui");
  stand.onPlayAnim(std::string(Qob_vessel_babyBedSide::kFaces), kMotionStart);
  EXPECT_EQ(baby.stateDefAnim, "chuang/shui2");

  nanny.OutVessel(true);
  StepFrames(1);
  EXPECT_TRUE(nanny.interTriggerList.empty());
  // Leaving must undo what the stand gave her: its trigger goes, and her resting motion is the
  // standing one.
  EXPECT_EQ(nanny.stateDefAnim, "daiji/moren1");
  EXPECT_FALSE(stand.CanInVessel(baby));
}

}  // namespace
}  // namespace tt
