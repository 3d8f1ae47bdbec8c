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

// She stands behind the button with her head above it, as behind a gift box: a finger that came down on the button
// was not on her. What has fallen wholly behind it, as fruit behind a juicer, no finger could reach but through it.
TEST_F(TouchFrameTest, AButtonTakesTapsAndHandsOnOnlyWhatIsWhollyHiddenBehindIt) {
  Goods& standing = AddGoods({0, 1.5f});
  int clicks = 0;
  AddButton().onClick.Add(Forever(), [&] { ++clicks; });
  const Vec2 onBoth{0, 1.75f};

  Press(onBoth);
  EXPECT_EQ(MoveCam::Instance().fingerID, 0) << "a drag from a fixed prop pans";
  Release();
  EXPECT_EQ(clicks, 1);

  // A quick swipe goes far in its first frame, before the view has followed it; one up is not followed at all.
  for (const Vec2& by : {Vec2(1.5f, 0), Vec2(0, 1)}) {
    Press(onBoth);
    MoveTo(onBoth + by);
    EXPECT_FALSE(standing.HasFinger()) << "swiped by " << by.x << "," << by.y;
    Release();
  }
  EXPECT_EQ(standing.pos(), Vec3(0, 1.5f, 0));
  EXPECT_EQ(clicks, 1);

  Goods& fallen = AddGoods({1, -1});
  Press({1, -0.5f});
  MoveTo({2.5f, -0.5f});
  EXPECT_FALSE(fallen.HasFinger()) << "the view follows a swipe sideways";
  Release();
  Press({1, -0.5f});
  MoveTo({1, 0.5f});
  EXPECT_TRUE(fallen.HasFinger());
  Release();
}

// A lid on its box carries the box, and a chest's door the key that lies in it, once the finger has pulled over the
// world; while the view follows the finger, sideways, it only pans, however quick. What drags the view of a tall place
// is no thing, and takes the drag the same way.
TEST_F(TouchFrameTest, AButtonPassesADragOverTheWorldToTheThingThatItBelongsTo) {
  enum class Behind { box, key, viewDragger };
  struct Case {
    const char* name;
    Vec2 to;
    bool viewPans;
    bool passes;
  };
  for (const Case& c : {Case{"up", {0, 1.5f}, true, true},
                        {"sideways, quickly, with the view", {1.5f, 0.5f}, true, false},
                        {"sideways in a view that stays", {1.5f, 0.5f}, false, true},
                        {"a short way", {0.05f, 0.55f}, false, false}}) {
    for (const Behind behind : {Behind::box, Behind::key, Behind::viewDragger}) {
      MyCollButton& button = AddButton();
      Node& thing = AddBox("thing", {0, 0}, Vec2(1), {0, 0.5f});
      ITouchItem* taker = nullptr;
      if (behind == Behind::viewDragger) {
        taker = &thing.Add<TouchItem>();
      } else {
        Goods& goods = thing.Add<Toys>();
        thing.Add<SortingGroup>();
        goods.InitAll();
        taker = &goods;
      }
      if (behind == Behind::box) button.node().SetParent(thing);
      Node& chest = Node::Create("chest", place);
      chest.Add<SortingGroup>().sortingOrder = 10;
      if (behind == Behind::key) {
        button.node().SetParent(chest);
        thing.SetParent(chest);
      }
      StepFrames(1);
      MoveCam::Instance().SetCanUse(c.viewPans);

      Press({0, 0.5f});
      MoveTo(c.to);
      const char* const names[] = {"the box", "the key", "the view's dragger"};
      const std::string what = std::string(c.name) + ", " + names[static_cast<int>(behind)];
      EXPECT_EQ(taker->HasFinger(), c.passes) << what;
      EXPECT_EQ(button.HasFinger(), !c.passes) << what;
      Release();
      thing.Destroy();
      button.node().Destroy();
      chest.Destroy();
      StepFrames(1);
    }
  }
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
