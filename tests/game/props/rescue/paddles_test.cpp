/*
 * Follows a machine and its two paddles between a shelf and two townsfolk. Clipping a paddle to
 * somebody takes the machine off the shelf and puts it under that character's parent, and it
 * returns when both paddles are home. Paddles go home on a removeCCY event with the wearer's name,
 * on a touch of the machine, or when the partner is clipped to somebody else. CurCharaName shows
 * whom a paddle is on and is empty at home.
 */
#include "game/props/rescue/paddles.h"

#include "game/characters/character.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "support/play_stage.h"

namespace tt {
namespace {

constexpr int kMother = 1110, kFather = 1111;

/// The machine on a shelf with its two paddles, and two townsfolk.
class Paddles : public PlayStage {
 protected:
  // The paddles are parented to the machine as they are made, so the machine has to be declared
  // before them.
  Paddles()
      : shelf(AddVessel({10, 0}, {3, 1}, _MyTitleEnum::shelf)),
        machine(AddGoods<RC_CCYToys>({10, 0})),
        left(AddPaddle("Left", {9, 1})),
        right(AddPaddle("Right", {11, 1})),
        mother(Townsperson(kMother, -4)),
        father(Townsperson(kFather, 4)) {
    // Three links tie the set together: each paddle knows its partner, and the machine knows both.
    left.other_CCY = &right;
    right.other_CCY = &left;
    machine.chuChanYi = {left, right};
    shelf.InVessel_Rebuild(machine);
    StepFrames(1);
  }

  RC_CCY& AddPaddle(std::string name, Vec2 at) {
    Node& paddle = AddBox("paddle" + name, at, Vec2(0.5f));
    paddle.SetParent(machine.node());
    RC_CCY& ccy = paddle.Add<RC_CCY>();
    ccy.name = std::move(name);
    ccy.LimitMin = Vec2(-30);
    ccy.LimitMax = Vec2(30);
    return ccy;
  }
  Character& Townsperson(int id, float x) {
    return *SpawnManager::CreateObject(id, place, Vec3(x, kGroundY, 0)).Get<Character>();
  }

  /// Let go over her body, and the clip's moment passed.
  void ClipOn(RC_CCY& paddle, Character& her) {
    paddle.node().SetPosition(ClipLine::PartOf(her.node(), ClipLine::kBodyPart).Position());
    paddle.onTouchUp();
    StepSeconds(RC_CCY::kClipDelaySeconds + 0.05);
  }
  // Both sides have to agree: the machine names the shelf, and the shelf holds exactly one goods,
  // so a machine entered twice would fail as well.
  bool OnShelf() const { return machine.parentVessel.get() == &shelf && shelf.childGoodss.size() == 1; }

  Vessel& shelf;
  RC_CCYToys& machine;
  RC_CCY& left;
  RC_CCY& right;
  Character& mother;
  Character& father;
};

TEST_F(Paddles, TheMachineComesBackOntoItsShelfOnceBothPaddlesAreHome) {
  const Vec3 machineAt = machine.node().Position();
  ClipOn(left, mother);
  ClipOn(right, mother);
  EXPECT_EQ(left.CurCharaName(), mother.node().Name());
  EXPECT_EQ(right.CurCharaName(), mother.node().Name());
  EXPECT_FALSE(OnShelf());
  EXPECT_EQ(machine.node().Parent(), mother.node().Parent());
  // Only the parent changes; the machine must not jump in the world when it leaves the shelf.
  EXPECT_NEAR(glm::distance(machine.node().Position(), machineAt), 0, 1e-4);

  // Touching somebody else leaves them be; touching her sends both home.
  EventManager::Send(EventID::removeCCY, father.node().Name());
  EXPECT_EQ(left.CurCharaName(), mother.node().Name());
  EventManager::Send(EventID::removeCCY, mother.node().Name());
  EXPECT_TRUE(left.CurCharaName().empty());
  EXPECT_TRUE(right.CurCharaName().empty());
  EXPECT_TRUE(OnShelf());
  EXPECT_EQ(machine.node().Parent().get(), &shelf.node());
}

TEST_F(Paddles, AnotherCharacterSendsBothHomeFirst) {
  ClipOn(left, mother);
  ClipOn(right, father);
  EXPECT_TRUE(left.CurCharaName().empty());
  EXPECT_EQ(right.CurCharaName(), father.node().Name());
  // Home is the spot (9, 1) where the paddle was made, expressed in the machine's space.
  EXPECT_EQ(left.node().LocalPosition(), machine.node().ToLocal(Vec3(9, 1, 0)));
  // The father's paddle keeps the machine beside him, and brings it back to the shelf as it goes home.
  EXPECT_FALSE(OnShelf());
  machine.OnMyTouchDown();
  EXPECT_TRUE(right.CurCharaName().empty());
  EXPECT_TRUE(OnShelf());
}

TEST_F(Paddles, WithItsShelfGoneTheMachineIsDropped) {
  ClipOn(left, mother);
  shelf.node().Destroy();
  // Gives the destruction a frame to take effect before the paddle goes home and the machine looks
  // for its shelf.
  StepFrames(1);
  left.ResumeInitPos({});
  StepSeconds(1);
  EXPECT_FALSE(machine.parentVessel);
  // It had been at height 0, so being near the ground shows that it fell.
  EXPECT_NEAR(machine.node().Position().y, kGroundY, 0.05);
}

}  // namespace
}  // namespace tt
