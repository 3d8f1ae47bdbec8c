#include "game/core/spawn/spawn_manager.h"
#include "game/props/card_toy.h"
#include "game/props/clothing_store2/card.h"
#include "game/props/clothing_store2/cash_machine.h"
#include "game/props/clothing_store2/small_props.h"
#include "game/props/till.h"
#include "game/touch/my_global.h"
#include "support/play_stage.h"

namespace tt {
namespace {

constexpr int kDoughnut = 28910, kLollipop = 28912;

/// The cash machine without its drawing: the screen and its faces, the button, the slot, the repair crab with her
/// pail and the bubble with its pictures.
class CashMachineTest : public PlayStage {
 protected:
  CashMachineTest() {
    cs2_JiQi::outNum = 0;
    cs2_Trash::curIndex = 0;
  }
  ~CashMachineTest() override {
    cs2_JiQi::outNum = 0;
    cs2_Trash::curIndex = 0;
  }

  cs2_JiQi& Build() {
    // Shut until its fields are set, as a template is.
    Node& root = Node::Create("atm", place, false);
    Node& screen = Node::Create("screen", root);
    Node::Create("ku", screen).SetActive(false);
    Node::Create("xiao", screen);
    Node& repair = Node::Create("repair", root);
    cs2_Trash& pail = AddVessel<cs2_Trash>({5, kGroundY + 0.5f}, {2, 2}, _MyTitleEnum::trash);
    pail.node().SetParent(repair);
    Node& wish = Node::Create("wish", root);
    Node& icons = Node::Create("objs", Node::Create("repair", wish));
    for (int i = 0; i < cs2_Trash::kWantedFoods; ++i) Node::Create(std::to_string(i), icons);
    pail.limitInBaseIDs = {kDoughnut, 28911, kLollipop, 28913, 28914, 28915, 28916, 28917};

    MyCollButton& button = AddBox("button", {-5, 0}, {1, 1}).Add<MyCollButton>();
    cs2_JiQi& machine = root.Add<cs2_JiQi>();
    machine.repairs = {&repair, &wish};
    machine.pingmu = &screen;
    machine.colBtn = &button;
    machine.createRoot = &Node::Create("slot", place);
    pail.comp = &machine;
    root.SetActive(true);
    StepFrames(1);
    return machine;
  }

  static int Pearls() { return static_cast<int>(SpawnManager::GetUsingCacheBaseId(cs2_JiQi::kPearlId).size()); }
  static bool Shown(const cs2_JiQi& machine, int repair) { return machine.repairs[repair]->ActiveSelf(); }
};

TEST_F(CashMachineTest, PaysAPearlATapButHearsNoTapWithinTheGuardAndBreaksAtTheThird) {
  cs2_JiQi& machine = Build();
  EXPECT_FALSE(Shown(machine, 0));
  EXPECT_TRUE(machine.pingmu->ActiveSelf());

  // Taps every half second: the second and the fourth come too soon after one that paid.
  const struct {
    int pearlsAfter;
  } taps[] = {{1}, {1}, {2}, {2}, {3}, {3}};
  for (const auto& tap : taps) {
    machine.ClickFunc();
    EXPECT_EQ(Pearls(), tap.pearlsAfter);
    StepSeconds(0.5);
  }
  EXPECT_TRUE(machine.IsBroken());
  // The face cried half a second after the third, and the repair group has come in place of the screen.
  EXPECT_TRUE(machine.tran_ku->ActiveSelf());
  StepSeconds(1.5);
  EXPECT_TRUE(Shown(machine, 0));
  EXPECT_TRUE(Shown(machine, 1));
  EXPECT_FALSE(machine.pingmu->ActiveSelf());
  StepSeconds(1);
  machine.ClickFunc();
  EXPECT_EQ(Pearls(), 3);
}

TEST_F(CashMachineTest, AnyFoodMendsItASecondLaterAndABrokenMachineStaysBrokenForTheNextOneBuilt) {
  cs2_JiQi& machine = Build();
  for (int i = 0; i < 3; ++i) {
    machine.ClickFunc();
    StepSeconds(1);
  }
  StepSeconds(2);
  ASSERT_TRUE(machine.IsBroken());

  // A machine built while the last was left broken shows its repair group at once.
  cs2_JiQi& later = Build();
  EXPECT_TRUE(Shown(later, 0));
  EXPECT_FALSE(later.pingmu->ActiveSelf());

  Ref<cs2_Trash> pail = machine.repairs[0]->GetBelow<cs2_Trash>();
  const GoData food = SpawnManager::CreateObject(kLollipop, place, Vec3(5, 0, 0));
  ASSERT_TRUE(pail->CanInVessel(*food.Get<Goods>()));
  EXPECT_FALSE(pail->CanInVessel(SpawnTeddy({6, 0})));
  pail->InVessel(*food.Get<Goods>());
  StepSeconds(0.5);
  EXPECT_TRUE(machine.IsBroken());
  StepSeconds(0.6);
  EXPECT_FALSE(machine.IsBroken());
  EXPECT_TRUE(machine.pingmu->ActiveSelf());
  EXPECT_TRUE(machine.tran_xiao->ActiveSelf());
  EXPECT_FALSE(machine.tran_ku->ActiveSelf());
  EXPECT_FALSE(Shown(machine, 0));
}

TEST_F(CashMachineTest, TheCrabAsksForTheFirstListedFoodThatIsAboutAndKeepsAskingForItWhileItIs) {
  cs2_JiQi& machine = Build();
  cs2_Trash& pail = *machine.repairs[0]->GetBelow<cs2_Trash>(Search::All);
  Node& icons = machine.repairs[1]->Child("repair/objs");
  const auto shown = [&] {
    std::vector<int> on;
    for (int i = 0; i < icons.ChildCount(); ++i) {
      if (icons.Child(i).ActiveSelf()) on.push_back(i);
    }
    return on;
  };

  pail.SetRandomIcon();
  EXPECT_EQ(shown(), std::vector{0});

  const GoData lollipop = SpawnManager::CreateObject(kLollipop, place, Vec3(8, 0, 0));
  pail.SetRandomIcon();
  EXPECT_EQ(shown(), std::vector{2});
  // A doughnut comes before it in the list, but the lollipop asked for is still about.
  SpawnManager::CreateObject(kDoughnut, place, Vec3(9, 0, 0));
  pail.SetRandomIcon();
  EXPECT_EQ(shown(), std::vector{2});
  // Once it is gone, nothing from there on is about, and the first picture shows again.
  SpawnManager::MyDestory(lollipop.entityBase, true);
  StepFrames(1);
  pail.SetRandomIcon();
  EXPECT_EQ(shown(), std::vector{0});
  EXPECT_EQ(cs2_Trash::curIndex, 0);
}

/// The till, its card slot beside it, and a card reader that works it.
class CardTest : public PlayStage {
 protected:
  CardTest()
      : till(AddBox("till", {0, kGroundY}, {2, 2}).Add<cs2_PosJi>()),
        slot(AddVessel<Cs2_PosJiVessel>({0, kGroundY + 2.5f}, {1, 1}, _MyTitleEnum::shelf)),
        reader(AddBox("reader", {6, 0}, {1, 1}, {0, 0.5f}).Add<cs2_VisaCarkCheck>()) {
    slot.node().SetParent(till.node());
    reader._comp = &till;
    // As the place's build lists every reader below it.
    MyGlobal::Instance().AllDragHitTars.push_back(&reader);
    StepFrames(1);
  }

  int Tickets() const {
    int count = 0;
    for (Node* child : till.node().Children()) count += child->Get<SeabedMarket_PosJiPiao>() ? 1 : 0;
    return count;
  }

  cs2_PosJi& till;
  Cs2_PosJiVessel& slot;
  cs2_VisaCarkCheck& reader;
};

TEST_F(CardTest, ACardHeldStillOnTheReaderPaysAtTheSecondLookAndThenOnceInTwoAndAHalfSeconds) {
  cs2_VisaCark& card = AddGoods<cs2_VisaCark>({6, 0});
  card.TouchDown();
  StepSeconds(0.4);
  EXPECT_EQ(Tickets(), 0);
  StepSeconds(0.2);
  EXPECT_EQ(Tickets(), 1);
  StepSeconds(2.3);
  EXPECT_EQ(Tickets(), 1);
  StepSeconds(0.2);
  EXPECT_EQ(Tickets(), 2);
  card.TouchUp();
  StepSeconds(3);
  EXPECT_EQ(Tickets(), 2);
}

TEST_F(CardTest, ACardSweptAcrossTheReaderInLessThanHalfASecondPaysNothing) {
  cs2_VisaCark& card = AddGoods<cs2_VisaCark>({6, 0});
  card.TouchDown();
  StepSeconds(0.3);
  card.SetPos({12, 0, 0});
  StepSeconds(1.5);
  EXPECT_EQ(Tickets(), 0);
}

TEST_F(CardTest, TheSlotTakesAToyCardAndPrintsATicketForItButRefusesAnythingElse) {
  FD_Card& toyCard = AddGoods<FD_Card>({0, 3});
  EXPECT_TRUE(slot.CanInVessel(toyCard));
  EXPECT_EQ(Tickets(), 1);
  EXPECT_FALSE(slot.CanInVessel(SpawnTeddy({3, 0})));
  EXPECT_EQ(Tickets(), 1);
}

class NamedVesselTest : public PlayStage {};

TEST_F(NamedVesselTest, RefusesWhatIsNamedLikeAnEntryTrimmedAndOtherwiseAsksTheBaseVessel) {
  auto& vessel = AddVessel<cs2_VesselWithoutLimitNames>({0, kGroundY + 0.5f}, {4, 1}, _MyTitleEnum::shelf);
  Goods& teddy = SpawnTeddy({0, 2});
  vessel.withoutLimitNames = {"  ted \t"};
  teddy.node().SetName("bigted");
  EXPECT_FALSE(vessel.CanInVessel(teddy));
  teddy.node().SetName("bear");
  EXPECT_TRUE(vessel.CanInVessel(teddy));
  // A name that passes meets the base vessel's rules.
  vessel.SetVesselCanUse(false);
  EXPECT_FALSE(vessel.CanInVessel(teddy));
}

class MoveLoopTest : public PlayStage {};

TEST_F(MoveLoopTest, DriftsEveryThirdFrameAndADrifterPastTheEndIsBackAtTheStartInTheSameStep) {
  auto& belt = Node::Create("belt", place).Add<cs2_MoveLoop>();
  belt.startPos = &Node::Create("start", place);
  belt.endPos = &Node::Create("end", place);
  belt.startPos->SetPosition({-5, 1, 0});
  belt.endPos->SetPosition({5, 1, 0});
  Node& fish = Node::Create("fish", place);
  fish.SetPosition({4.99f, 1, 0});
  belt.moves = {&fish};
  belt.moveSpeed = {3, 0, 0};
  StepFrames(3);
  EXPECT_NEAR(fish.Position().x, -5, 1e-4);
  StepSeconds(1);
  // A third of the speed a second.
  EXPECT_NEAR(fish.Position().x, -4, 0.06);
}

}  // namespace
}  // namespace tt
