/*
 * Exercises small props on the PlayStage fixture: tap animations, a wobble, stepped screens, room
 * records, a place fitter with a sun, a lever and a pouring can. Tests either call a prop's
 * handler directly or send a simulated press, then step frames or seconds and read the state left
 * behind. Some props act through shared objects such as MyGlobal, MoveCam and EventManager, so
 * those are set up before the first step.
 */
#include "game/core/entity/mul_entity.h"
#include "game/core/events/event_manager.h"
#include "game/goods/cup.h"
#include "game/props/click_props.h"
#include "game/props/click_switches.h"
#include "game/props/handles.h"
#include "game/props/parallax.h"
#include "game/props/random_anim.h"
#include "game/props/scene_helpers.h"
#include "game/props/topple.h"
#include "game/touch/move_cam.h"
#include "game/touch/my_global.h"
#include "game/touch/scene_property.h"
#include "support/play_stage.h"

namespace tt {
namespace {

using SharedProps = PlayStage;

// Makes ChooseNext public, so a test can draw the next index directly, without a tap.
struct Chooser : TapAnimation {
  using TapAnimation::ChooseNext;
};

TEST_F(SharedProps, RandomOrderNeverRepeatsUnlessThereIsOnlyOneAnimation) {
  Chooser chooser;
  chooser.isPlayInOrder = false;
  // One name is the edge case: a picker that redrew until the index changed would never return
  // here.
  chooser.animNames = {"only"};
  chooser.ChooseNext();
  EXPECT_EQ(chooser.nowPlayIndex, 0);

  chooser.animNames = {"a", "b", "c"};
  // With three names, a uniform picker that allowed repeats would pass all fifty draws about once
  // in 600 million runs, so a pass by luck is negligible.
  for (int i = 0; i < 50; ++i) {
    const int before = chooser.nowPlayIndex;
    chooser.ChooseNext();
    EXPECT_NE(chooser.nowPlayIndex, before);
  }
}

TEST_F(SharedProps, AWobbleSwingsWhatItHoldsAndEndsAtRestEvenWhenTappedAgainMidSwing) {
  Node& head = Node::Create("Head", place);
  // The rest angle is 10, not 0, so a wobble that settled at zero instead of at the starting angle
  // would be caught.
  head.SetLocalAngles({0, 0, 10});
  const Node& hat = Node::Create("Hat", head);
  auto& wobble = Node::Create("wobble", head).Add<TapWobble>();
  wobble.target = head;
  StepFrames(1);

  wobble.onTouchClick();
  StepSeconds(0.1f);
  EXPECT_GT(std::abs(DeltaAngle(10, hat.Angles().z)), 1);
  // The second tap lands while the head is displaced. If it took that angle as the new rest, the
  // head would not come back to 10 below.
  wobble.onTouchClick();
  StepSeconds(0.1f);
  EXPECT_GT(std::abs(DeltaAngle(10, hat.Angles().z)), 1);
  StepSeconds(1);
  EXPECT_NEAR(head.LocalAngles().z, 10, 0.01f);
  EXPECT_NEAR(head.LocalScale().y, 1, 0.01f);
}

SwitchScreen_Obj& AddScreen(Node& parent, const std::string& name) {
  auto& screen = Node::Create(name, parent).Add<SwitchScreen_Obj>();
  // All three scenes are listed before InitAll runs, and index 0 is the one showing at the start.
  for (int i = 0; i < 3; ++i) screen.screenObjs.emplace_back(Node::Create("scene", screen.node()));
  screen.InitAll();
  return screen;
}

TEST_F(SharedProps, AScreenWithoutSoundsStillSteps) {
  SwitchScreen_Obj& screen = AddScreen(*place, "Screen");
  screen.onTouchClick();
  EXPECT_TRUE(screen.screenObjs[1]->ActiveSelf());
  EXPECT_FALSE(screen.screenObjs[0]->ActiveSelf());
}

TEST_F(SharedProps, AFixedPropKeepsItsRecordWhenAnUpdateAddsAnotherBeforeIt) {
  auto& before = Node::Create("Room").Add<MulEntity>();
  // Only this screen is moved off its first scene, so the 2 can be traced to it after the record
  // is applied.
  AddScreen(before.node(), "Old").nowIndex = 2;
  Node::Create("Vase", before.node()).Add<BasicEntity>();
  before.InitAll();
  const SaveDataPtr record = before.saveEntity().GenSaveData();

  auto& after = Node::Create("Room").Add<MulEntity>();
  // The new screen comes first, where the old one used to be. A record matched by position would
  // give it the 2.
  const SwitchScreen_Obj &added = AddScreen(after.node(), "New"), &kept = AddScreen(after.node(), "Old");
  auto& vase = Node::Create("Vase", after.node()).Add<BasicEntity>();
  // The vase was recorded where it was created, so staying at 5 shows that applying the record
  // does not move a fixed prop.
  vase.SetLocalPos({5, 0, 0});
  after.InitAll();
  record->ApplySaveDataToEntity(after.saveEntity());

  EXPECT_EQ(added.nowIndex, 0);
  EXPECT_EQ(kept.nowIndex, 2);
  EXPECT_EQ(vase.localPos().x, 5);
}

TEST_F(SharedProps, ANarrowPlaceIsWidenedToTheScreenAndItsSunStaysPut) {
  // The two marks span only 6 units, from -3 to 3, which is the narrow place that has to be
  // widened.
  MyGlobal::Instance().leftRange->SetPosition({-3, -5, 0});
  MyGlobal::Instance().rightDownRange->SetPosition({3, -5, 0});
  auto& fit = place->Add<FitLeftRightPoint>();
  auto& sun = Node::Create("Sun", place).Add<SunTfMove>();
  sun.SetPos({-2, 3, 0});
  sun.sunEndPosX = 6;
  sun.InitAll();
  StepFrames(1);
  EXPECT_FLOAT_EQ(MyGlobal::Ends()->right, SceneProperty::HalfScreenWidth_World());
  EXPECT_FLOAT_EQ(MoveCam::Instance().smothDis, 0.1f);

  EventManager::Send(EventID::DoneLoading, RoomNameType::SCRoomTest);
  StepFrames(2);
  EXPECT_EQ(sun.pos(), Vec3(-2, 3, 0));

  // The smoothing lives on the shared MoveCam, so the fitter has to set it back to 1, or 0.1 would
  // outlast it.
  fit.SetEnabled(false);
  EXPECT_EQ(MoveCam::Instance().smothDis, 1);
}

TEST_F(SharedProps, ALeverStopsAtItsLimits) {
  auto& lever = AddBox("lever", {0, 0}, {4, 4}).Add<DragRotate>();
  lever.leftRotate = -30;
  lever.rightRotate = 30;
  StepFrames(1);
  Press({1, 0});
  // A quarter turn asks for 90 degrees and is cut to 30. The way back takes off 90 from there,
  // giving -60, cut to -30. Measured from the first press instead, the lever would end at 0.
  MoveTo({0, 1});
  EXPECT_NEAR(lever.localAngle().z, 30, 0.1);
  MoveTo({1, 0});
  EXPECT_NEAR(lever.localAngle().z, -30, 0.1);
}

TEST_F(SharedProps, PouringReportsATargetOncePerWholePeriod) {
  Cup& cup = AddGoods<Cup>({5, 0});
  MyGlobal::Instance().AllDragHitTars.emplace_back(cup);
  Node& can = AddBox("can", {0, 0}, {1, 1});
  // With moving off, a press cannot carry the can, and hitColl with it, away from the cup.
  can.Add<TouchItem>().canMove = false;
  AddBox("hitColl", {5, 0}, {1, 1}).SetParent(can);
  auto& topple = can.Add<Topple>();
  topple.tarTypes_Str = {"Cup"};
  int reports = 0;
  topple.onHitIn.Add(Forever(), [&] { ++reports; });
  StepFrames(1);

  Press({0, 0});
  StepFrames(65);
  EXPECT_EQ(reports, 2);
  cup.SetPos({9, 0, 0});
  // Away for 40 frames and back for 25, the cup does not complete another period, so the count
  // stays at 2.
  StepFrames(40);
  cup.SetPos({5, 0, 0});
  StepFrames(25);
  EXPECT_EQ(reports, 2);
  Release();
  // Sixty frames are enough for another report if pouring went on, so an unchanged count shows
  // that letting go ends it.
  StepFrames(60);
  EXPECT_EQ(reports, 2);
}

}  // namespace
}  // namespace tt
