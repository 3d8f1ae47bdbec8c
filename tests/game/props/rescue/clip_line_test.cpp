/*
 * Clips a pair of tools to a townsperson and follows them until they are back on their rack.
 * Letting go runs CheckCharaFunc, which after a short delay either fixes the tool beside her body
 * or sends it home. The two tools know each other through otherTool and share one screen, which
 * goes dark once neither is in use. Positions are compared in the rack's space, because a tool's
 * home is its local position there.
 */
#include "game/props/rescue/clip_line.h"

#include "game/characters/character.h"
#include "game/core/spawn/spawn_manager.h"
#include "support/play_stage.h"

namespace tt {
namespace {

constexpr int kTownsperson = 1110;

/// Two paired tools on one rack, sharing a monitor's screen, and a townsperson to clip them to.
class ClipTools : public PlayStage {
 protected:
  // AddTool uses both the rack and the screen, so these two have to be declared, and thereby made,
  // before the tools.
  ClipTools()
      : rack(AddBox("rack", {-6, 2}, Vec2(0.1f))),
        screen(AddBox("screen", {-6, 3}, Vec2(0.1f))),
        left(AddTool("Left", {-1, 0})),
        right(AddTool("Right", {1, 0})),
        her(*SpawnManager::CreateObject(kTownsperson, place, Vec3(0, kGroundY, 0)).Get<Character>()) {
    rack.Add<SortingGroup>();
    screen.SetActive(false);
    // The link has to go both ways, since either tool may be the last one home and has to know
    // about the other.
    left.otherTool = &right;
    right.otherTool = &left;
    StepFrames(1);
  }

  RC_LineToolCtrl& AddTool(std::string name, Vec2 home) {
    Node& tool = AddBox(std::move(name), {0, 0}, Vec2(0.6f));
    tool.SetParent(rack, Keep::Local);
    // Local to the rack at (-6, 2), so the left tool's home at (-1, 0) is (-7, 2) in the world.
    tool.SetLocalPosition(Vec3(home, 0));
    RC_LineToolCtrl& ctrl = tool.Add<RC_LineToolCtrl>();
    ctrl.SwitchObjs = {screen};
    ctrl.LimitMin = Vec2(-10);
    ctrl.LimitMax = Vec2(10);
    return ctrl;
  }

  // Looked up afresh at each call, because the part moves as she breathes.
  Vec3 Body() const { return ClipLine::PartOf(her.node(), ClipLine::kBodyPart).Position(); }

  /// Let go over her body, and the clip's moment passed.
  void ClipOn(RC_LineToolCtrl& tool) {
    tool.node().SetPosition(Body());
    tool.CheckCharaFunc();
    // The extra 0.05 s steps past the delay rather than landing right on it.
    StepSeconds(RC_LineToolCtrl::kClipDelaySeconds + 0.05);
  }

  Node& rack;
  Node& screen;
  RC_LineToolCtrl& left;
  RC_LineToolCtrl& right;
  Character& her;
};

TEST_F(ClipTools, EachClipsBesideTheBodyOnItsOwnSideAndBelowIt) {
  ClipOn(left);
  ClipOn(right);
  const Vec3 body = rack.ToLocal(Body());
  // Her body rises and falls a little as she breathes.
  constexpr float kNear = 0.02f;
  EXPECT_TRUE(left.inCharaBody);
  EXPECT_NEAR(left.node().LocalPosition().x, body.x - ClipLine::kSideOffset, kNear);
  EXPECT_NEAR(right.node().LocalPosition().x, body.x + ClipLine::kSideOffset, kNear);
  EXPECT_NEAR(left.node().LocalPosition().y, body.y - ClipLine::kDropOffset, kNear);
  EXPECT_NEAR(right.node().LocalPosition().y, body.y - ClipLine::kDropOffset, kNear);
  EXPECT_TRUE(screen.ActiveSelf());
}

TEST_F(ClipTools, TheScreenStaysOnUntilTheSecondOfAPairIsHome) {
  ClipOn(left);
  ClipOn(right);
  left.ResumeInit();
  StepSeconds(0.1);
  EXPECT_EQ(left.node().LocalPosition(), Vec3(-1, 0, 0));
  EXPECT_TRUE(screen.ActiveSelf());
  right.ResumeInit();
  // ResumeInit does not darken the screen itself; that happens within the next 0.1 s.
  EXPECT_TRUE(screen.ActiveSelf());
  StepSeconds(0.1);
  EXPECT_FALSE(screen.ActiveSelf());
}

TEST_F(ClipTools, AClipStaysPutUntilSheIsMoreThanItsReachAway) {
  ClipOn(left);
  const Vec3 clipped = left.node().Position();
  // After 5.5 units the clip holds and stays where it was instead of following her; one more, 6.5
  // in all, and it lets go.
  her.node().SetPosition(her.node().Position() + Vec3(5.5f, 0, 0));
  StepFrames(2);
  EXPECT_TRUE(left.inCharaBody);
  EXPECT_EQ(left.node().Position(), clipped);
  her.node().SetPosition(her.node().Position() + Vec3(1, 0, 0));
  StepFrames(2);
  EXPECT_FALSE(left.inCharaBody);
  EXPECT_EQ(left.node().LocalPosition(), Vec3(-1, 0, 0));
}

TEST_F(ClipTools, LetGoOnNobodyItGoesHome) {
  left.node().SetPosition({-15, 5, 0});
  left.CheckCharaFunc();
  StepSeconds(0.2);
  EXPECT_FALSE(left.inCharaBody);
  EXPECT_EQ(left.node().LocalPosition(), Vec3(-1, 0, 0));
}

TEST_F(ClipTools, ADisplayObjectAlreadyShownStaysTheOneShown) {
  Node& first = AddBox("first", {5, 5}, Vec2(0.1f));
  Node& second = AddBox("second", {6, 5}, Vec2(0.1f));
  first.SetActive(false);
  const std::vector<Ref<Node>> objects{first, second};
  // Repeated, as a single call that chose anew might hit the second one by luck.
  for (int i = 0; i < 8; ++i) ClipLine::OpenSwitchObjs(objects);
  EXPECT_FALSE(first.ActiveSelf());
  EXPECT_TRUE(second.ActiveSelf());
  ClipLine::CloseSwitchObjs(objects);
  EXPECT_FALSE(second.ActiveSelf());
}

}  // namespace
}  // namespace tt
