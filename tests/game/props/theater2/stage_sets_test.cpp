/*
 * Checks how a row of buttons picks the stage set and how the set changer swaps it behind a
 * curtain. BtnManager holds the choice and Theater2_Weibu shows the matching child of the stage.
 * Build puts the buttons at given depths, initialises both parts and sends the closing event; Tap
 * then starts a change that runs over about two seconds. The tests step through that time and look
 * at the sets, the buttons and the characters seated on them.
 */
#include "game/props/theater2/stage_sets.h"

#include "game/characters/character.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "support/play_stage.h"

namespace tt {
namespace {

/// A row of three set buttons over a set changer, with a curtain and three sets, each with its own first slot and a
/// seat behind it.
class StageSets : public PlayStage {
 protected:
  static constexpr int kTownspersonId = 1116;
  static constexpr float kDown = -2.6f, kUp = -2.3f;

  StageSets() {
    row = &Node::Create("Buttons", place);
    for (int index = 0; index < 3; ++index) {
      Node& button = Node::Create("btn" + std::to_string(index), *row);
      button.SetLocalPosition({index * 2.0f, kDown, -1});
      button.Add<BoxCollider>().size = Vec2(1);
      buttons.push_back(&button.Add<MyCollButton>());
    }
    Node& changer = Node::Create("Weibu", *row);
    Node::Create("Closed", changer).SetLocalPosition({0, 10.8f, 0});
    Node& stage = Node::Create("wutai", changer);
    for (int index = 0; index < 3; ++index) {
      Node& set = Node::Create("set" + std::to_string(index), stage);
      // The order matters: the slot created first is the set's own and keeps its guest through a
      // swap, while the seat after it has to give its guest up.
      ownSlots.push_back(&AddSlot(set, "own", -3));
      seats.push_back(&AddSlot(set, "seat", 3));
    }
    boards = &AddVessel({0, -1}, {20, 0.4f});
    manager = &row->Add<BtnManager>();
    // A button stands at startPosY when it is not chosen and at endPosY when it is.
    manager->startPosY = kDown;
    manager->endPosY = kUp;
    sets = &changer.Add<Theater2_Weibu>();
  }

  Vessel& AddSlot(Node& set, std::string name, float x) {
    Node& slot = Node::Create(std::move(name), set);
    slot.SetLocalPosition({x, 1, 0});
    slot.Add<BoxCollider>().size = Vec2(1.5f);
    return slot.Add<Vessel>();
  }
  /// As a rebuild would: first every entity, then the place's last event.
  void Build(std::array<float, 3> depths) {
    for (size_t index = 0; index < buttons.size(); ++index)
      buttons[index]->node().SetLocalPosition({index * 2.0f, kDown, depths[index]});
    manager->InitAll();
    sets->InitAll();
    EventManager::Send(EventID::Init_Done);
    StepFrames(1);
  }
  // Returns the index of the one active set, -1 when none is active and 99 when several are. With
  // sets 0 and 2 active, shown goes from 0 to 99, so a doubled set cannot pass for a right one.
  int Shown() const {
    int shown = -1;
    for (int index = 0; index < 3; ++index)
      if (sets->wutaiS->Child(index).ActiveSelf()) shown = shown < 0 ? index : 99;
    return shown;
  }
  void Tap(int index) {
    Press(Vec2(buttons[index]->node().Position()));
    Release();
  }
  Character& Townsperson(Vec2 at) {
    auto& chara = *SpawnManager::CreateObject(kTownspersonId, place, Vec3(at, 0)).Get<Character>();
    StepFrames(2);
    return chara;
  }

  Node* row = nullptr;
  std::vector<MyCollButton*> buttons;
  std::vector<Vessel*> ownSlots, seats;
  Vessel* boards = nullptr;
  BtnManager* manager = nullptr;
  Theater2_Weibu* sets = nullptr;
};

TEST_F(StageSets, TheButtonStandingInFrontChoosesTheSetThatABuildShows) {
  struct Case {
    std::array<float, 3> depths;
    int chosen;
  };
  // A button with a depth above 0 is the chosen one. When none has it, the choice falls back to
  // button 0, which then stays at the lower height.
  const Case cases[] = {{{-1, -1, -1}, 0}, {{0, 0, 0}, 0}, {{-1, 1, -1}, 1}, {{-1, -1, 1}, 2}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.chosen);
    Build(each.depths);
    EXPECT_EQ(manager->ClickItemID, each.chosen);
    EXPECT_EQ(Shown(), each.chosen);
    for (int index = 0; index < 3; ++index)
      EXPECT_FLOAT_EQ(buttons[index]->node().LocalPosition().y,
                      index == each.chosen && each.depths[index] > 0 ? kUp : kDown);
  }
}

TEST_F(StageSets, TheSetSwapsBehindTheFallenCurtainAndWhoeverSatOnTheOldOneStepsOff) {
  Build({1, -1, -1});
  Character& onSeat = Townsperson({3, 0});
  seats[0]->InVessel(onSeat);
  Character& inOwnSlot = Townsperson({-3, 0});
  ownSlots[0]->InVessel(inOwnSlot);
  StepSeconds(1);

  Tap(2);
  EXPECT_FALSE(buttons[0]->canTouch || buttons[1]->canTouch || buttons[2]->canTouch);
  // The tap sets the target depths at once, 1 for the new choice and -1 for the old, the same
  // signs by which a build finds the chosen button.
  EXPECT_FLOAT_EQ(buttons[2]->endlocalPos.z, 1);
  EXPECT_FLOAT_EQ(buttons[0]->endlocalPos.z, -1);
  // Another tap meanwhile changes nothing.
  Tap(1);
  // At 0.9 seconds the old set still stands, at 1.1 the new one does, and by 2.2 the buttons can
  // be touched again.
  StepSeconds(0.9f);
  EXPECT_EQ(Shown(), 0);
  StepSeconds(0.2f);
  EXPECT_EQ(Shown(), 2);
  EXPECT_NE(onSeat.parentVessel.get(), seats[0]);
  // This guest stays in its slot even though the set it belongs to is now hidden.
  EXPECT_EQ(inOwnSlot.parentVessel.get(), ownSlots[0]);
  EXPECT_FALSE(buttons[0]->canTouch);
  StepSeconds(1.1f);
  EXPECT_TRUE(buttons[0]->canTouch && buttons[1]->canTouch);
  EXPECT_EQ(manager->ClickItemID, 2);
  EXPECT_EQ(sets->enableId, 2);
  EXPECT_FLOAT_EQ(buttons[2]->node().LocalPosition().y, kUp);
  EXPECT_FLOAT_EQ(buttons[0]->node().LocalPosition().y, kDown);
}

TEST_F(StageSets, WithoutTheRowMovingATapOnlyMovesTheChoice) {
  Build({1, -1, -1});
  manager->BtnMove = false;
  Tap(1);
  // Longer than the 2.2 seconds in which a full change is over, so a late swap would be noticed.
  StepSeconds(2.5f);
  EXPECT_EQ(manager->ClickItemID, 1);
  EXPECT_EQ(Shown(), 0);
  EXPECT_TRUE(buttons[0]->canTouch);
}

}  // namespace
}  // namespace tt
