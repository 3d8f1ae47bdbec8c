#include "game/places/hospital/treatment/cold_game.h"
#include "game/places/hospital/treatment/hospital_mini_game.h"
#include "game/places/hospital/treatment/treatment_tool.h"
#include "support/play_stage.h"

namespace tt {

/// Stands in for the hospital: counts how often a screen below it asks to be closed.
class CountingGameHost : public Component, public IHospitalGameHost {
 public:
  COMPONENT(CountingGameHost, Component)
  void HideHospitalGameFun() override { ++asked; }
  int asked = 0;
};
DEFINE_TYPE(CountingGameHost);

namespace {

using TreatmentScreenTest = PlayStage;

// The screen asks two seconds after the cure, once; not when the place has begun closing it, and not when it is gone,
// as when the child leaves the hospital in those two seconds: nothing is left running to ask the next place.
TEST_F(TreatmentScreenTest, AsksToCloseTwoSecondsAfterTheCureUnlessClosingOrGone) {
  enum class Then { waits, closes, leaves };
  for (const auto& [then, asked] : {std::pair{Then::waits, 1}, {Then::closes, 0}, {Then::leaves, 0}}) {
    Node& hospital = Node::Create("hospital", place);
    CountingGameHost& host = hospital.Add<CountingGameHost>();
    Node& screen = Node::Create("screen", hospital);
    HospitalMiniGameTool& tool = screen.Add<HospitalMiniGameTool>();
    StepFrames(1);
    MiNiEvent::OverMiNiGame()(TreatSickType::cold);
    EXPECT_TRUE(tool.IsOver);
    StepSeconds(1.9);
    EXPECT_EQ(host.asked, 0);
    if (then == Then::closes) tool.IsClose = true;
    if (then == Then::leaves) screen.Destroy();
    StepSeconds(1);
    EXPECT_EQ(host.asked, asked) << static_cast<int>(then);
    hospital.Destroy();
    StepFrames(1);
  }
}

// A hand told to bring a second tool while the first is still coming brings both, and calls back for the second alone.
TEST_F(TreatmentScreenTest, AHandCalledAgainOnItsWayInKeepsBothSlotsAndTheLastCallback) {
  Node& handNode = Node::Create("hand", place);
  Node& slots = Node::Create("slots", handNode);
  for (const StepType step : {StepType::cold_cabiti, StepType::cold_tiwenji}) Node::Create(EnumName(step), slots);
  HandGroupTool& hand = handNode.Add<HandGroupTool>();
  StepFrames(1);
  hand.InitHandFun();
  EXPECT_FALSE(slots.Child("cold_cabiti").ActiveSelf());
  std::vector<int> called;
  hand.ShowShouGroupFun(StepType::cold_cabiti, [&] { called.push_back(1); });
  StepSeconds(0.2);
  hand.ShowShouGroupFun(StepType::cold_tiwenji, [&] { called.push_back(2); });
  StepSeconds(1);
  EXPECT_EQ(called, std::vector{2});
  EXPECT_TRUE(slots.Child("cold_cabiti").ActiveSelf());
  EXPECT_TRUE(slots.Child("cold_tiwenji").ActiveSelf());
  EXPECT_FLOAT_EQ(handNode.LocalPosition().x, hand.showX);
  EXPECT_TRUE(hand.isShowing);

  hand.HideShouGroupFun();
  StepSeconds(0.5);
  EXPECT_FALSE(slots.Child("cold_tiwenji").ActiveSelf());
  EXPECT_FLOAT_EQ(handNode.LocalPosition().x, hand.hideX);
}

// A fever spot goes untouched, measured, cooled, warmed, one step at a time: a tool out of turn changes nothing.
TEST_F(TreatmentScreenTest, AFeverSpotTakesEachToolOnlyInItsTurn) {
  GanMaoFireHitTar& spot = Node::Create("spot", place).Add<GanMaoFireHitTar>();
  StepFrames(1);
  spot.InitToolFun();
  const auto after = [&](void (GanMaoFireHitTar::*tool)()) {
    (spot.*tool)();
    return spot.theType;
  };
  EXPECT_EQ(after(&GanMaoFireHitTar::JiangWenFun), 0);
  EXPECT_EQ(after(&GanMaoFireHitTar::HuiWenFun), 0);
  EXPECT_EQ(after(&GanMaoFireHitTar::StartShowFun), 1);
  EXPECT_EQ(after(&GanMaoFireHitTar::StartShowFun), 1);
  EXPECT_EQ(after(&GanMaoFireHitTar::HuiWenFun), 1);
  EXPECT_EQ(after(&GanMaoFireHitTar::JiangWenFun), 2);
  EXPECT_EQ(after(&GanMaoFireHitTar::StartShowFun), 2);
  EXPECT_EQ(after(&GanMaoFireHitTar::HuiWenFun), 3);
  EXPECT_EQ(after(&GanMaoFireHitTar::JiangWenFun), 3);
}

}  // namespace
}  // namespace tt
