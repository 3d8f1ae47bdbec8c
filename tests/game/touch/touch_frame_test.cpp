#include "game/touch/touch_frame.h"

#include "allocations/allocation_count.h"
#include "engine/device/touches.h"
#include "game/touch/move_cam.h"
#include "game/touch/my_coll_button.h"
#include "support/play_stage.h"

namespace tt {
namespace {

class TouchFrameTest : public PlayStage {
 protected:
  void Listen(TouchSign& sign) {
    sign.onTouchDown.Add(Forever(), [this] { heard += "down "; });
    sign.onTouchDragMoving.Add(Forever(), [this] { heard += "moving "; });
    sign.onTouchDrag.Add(Forever(), [this] { heard += "drag "; });
    sign.onTouchUp.Add(Forever(), [this] { heard += "up "; });
    sign.onTouchClick.Add(Forever(), [this] { heard += "click "; });
  }
  MyCollButton& AddButton() {
    auto& button = AddBox("button", {0, 0}, Vec2(4)).Add<MyCollButton>();
    button.node().Add<SortingGroup>().sortingOrder = 10;
    button.InitAll();
    return button;
  }

  std::string heard;
};

TEST_F(TouchFrameTest, OnlyAShortTouchEndsInAClick) {
  auto& item = AddBox("item", {0, 0}, Vec2(4)).Add<TouchItem>();
  Listen(item);
  for (const auto& [travel, ending] : {std::pair(0.25f, "up click "), {0.35f, "up "}}) {
    heard.clear();
    Press({0, 0});
    MoveTo({travel, 0});
    Release();
    EXPECT_EQ(heard, std::string("down moving drag moving drag ") + ending);
  }
}

TEST_F(TouchFrameTest, FingersTakeWhatIsDrawnInFrontAndFree) {
  Goods& front = AddGoods({0, 0});
  Goods& behind = AddGoods({0, 0});
  Goods& locked = AddGoods({0, 0});
  front.SetThisSortingOrder(5);
  behind.SetPos({0, 0, -2});  // nearer, but of a lower order
  locked.SetThisSortingOrder(9);
  locked.LockTouch();

  for (int finger = 0; finger < 3; ++finger) Press({0, 0.5f}, finger);
  EXPECT_EQ(front.fingerId, 0);
  EXPECT_EQ(behind.fingerId, 1);
  EXPECT_FALSE(locked.HasFinger());
  EXPECT_EQ(MoveCam::Instance().fingerID, 2);
}

TEST_F(TouchFrameTest, ACancelledFingerLetsGoWithoutAClickWhileAnotherHoldsOn) {
  Goods& lost = AddGoods({0, 0});
  Goods& kept = AddGoods({3, 0});
  Press({0, 0.5f}, 0);
  Press({3, 0.5f}, 1);
  Listen(lost);
  Touches::Cancel(0);
  StepFrames(2);
  EXPECT_EQ(heard, "moving drag up ");
  EXPECT_TRUE(kept.HasFinger());
}

TEST_F(TouchFrameTest, AThingDestroyedInTheHandIsForgotten) {
  Goods& goods = AddGoods({0, 0});
  Press({0, 0.5f});
  MoveTo({1, 1});
  goods.node().Destroy();
  MoveTo({2, 1});
  MoveTo({3, 1});
  EXPECT_EQ(TouchFrame::fingerCount(), 0);
}

TEST_F(TouchFrameTest, AButtonTakesTapsAndPassesDragsToWhatItCovers) {
  Goods& covered = AddGoods({0, 0});
  Goods& untouchable = AddGoods({0, 0});
  untouchable.SetCanTouch(false);
  int clicks = 0;
  AddButton().onClick.Add(Forever(), [&] { ++clicks; });

  Press({0, 0.5f});
  EXPECT_EQ(MoveCam::Instance().fingerID, 0) << "a drag from a fixed prop pans";
  Release();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(covered.pos(), Vec3(0));

  Press({0, 0.5f});
  MoveTo({0.15f, 0.5f});
  EXPECT_TRUE(covered.HasFinger());
  EXPECT_FALSE(untouchable.HasFinger());
  EXPECT_EQ(MoveCam::Instance().fingerID, kNoFinger);
  Release();
  EXPECT_EQ(clicks, 1) << "short enough for a click, but the finger had moved on";
}

TEST_F(TouchFrameTest, AnIdleFrameAllocatesNothing) {
  AddGoods({0, 0});
  AddButton();
  StepSeconds(1);
  const size_t before = AllocationCount();
  StepFrames(10);
  EXPECT_EQ(AllocationCount(), before);
}

}  // namespace
}  // namespace tt
