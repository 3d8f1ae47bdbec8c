/*
 * Puts goods through what can happen to them in a place: lifting, falling, saving mid-movement,
 * locking, pooling, overflowing a vessel and being deleted while decorating. Most cases act
 * through a simulated finger or a direct call, let some frames pass and compare the live goods
 * with the data a save would hold at that moment.
 */
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/decorating.h"
#include "game/touch/my_global.h"
#include "support/play_stage.h"

namespace tt {
namespace {

// The cast is unchecked, so this suits only goods whose save entity generates GoodsSaveData.
const GoodsSaveData& Saved(Goods& goods) { return static_cast<GoodsSaveData&>(*goods.saveEntity().GenSaveData()); }

using GoodsTest = PlayStage;

TEST_F(GoodsTest, ItIsUnderTheFingerAndOnTopInTheFrameThatLiftsIt) {
  Goods& toy = AddGoods({0, 0});
  Press({0, 0.5f});
  // A move of 0.09 does not lift the toy yet. With the finger at (2, 0.5) it hangs 0.6 to the left
  // and 0.6 above.
  MoveTo({0.09f, 0.5f});
  EXPECT_EQ(toy.pos(), Vec3(0));
  MoveTo({2, 0.5f});
  EXPECT_LT(glm::distance(toy.pos(), Vec3(1.4f, 1.1f, MyGlobal::ondragZPos)), 1e-3);
  EXPECT_EQ(toy.ThisSortingLayer(), SortingLayer::renBan);
}

TEST_F(GoodsTest, ASaveInMidAirRecordsWhereItWillRest) {
  for (const auto& [start, rest] : {std::pair(Vec2(1, 3), Vec3(1, -3, -3)),  // a fall
                                    {{2, -4}, {2, -4, -4}},                  // a hop on the floor
                                    {{-30, -9}, {-19.5f, -5, -5}}}) {        // from outside the place
    Goods& toy = AddGoods(start);
    toy.HitVessel();
    StepFrames(5);
    // Read while the toy is still moving, so the saved position has to be worked out ahead. In
    // each case z ends equal to y, and (-30, -9) is brought in to (-19.5, -5).
    const Vec3 saved = Saved(toy).lPos;
    StepSeconds(2);
    EXPECT_LT(glm::distance(saved, rest), 1e-4) << start.x;
    EXPECT_LT(glm::distance(toy.pos(), rest), 1e-4) << start.x;
  }

  Goods& appearing = AddGoods({0, -4});
  appearing.RebuildAnim();
  StepFrames(5);
  EXPECT_EQ(Saved(appearing).lPos.y, -4);
  EXPECT_EQ(Saved(appearing).lScale, Vec3(1));
}

TEST_F(GoodsTest, ASaveRecordsTheTouchSwitchButNotALock) {
  Goods& toy = AddGoods({0, 0});
  toy.LockTouch();
  toy.LockTouch();
  EXPECT_FALSE(toy.canTouch);
  EXPECT_TRUE(Saved(toy).canTouch);

  // With the switch off, the last unlock must not turn touch back on.
  toy.SetCanTouch(false);
  toy.LockTouch();
  toy.UnlockTouch();
  EXPECT_FALSE(toy.canTouch);
  EXPECT_FALSE(Saved(toy).canTouch);
}

TEST_F(GoodsTest, ItComesOutOfThePoolClean) {
  Vessel& table = AddVessel({5, 0}, Vec2(2));
  Goods& teddy = SpawnTeddy({0, 0});
  Press({0, 0.5f});
  MoveTo({1, 1});
  StepSeconds(0.2);
  teddy.LockTouch();
  SpawnManager::MyDestory(Ref<IEntityBase>(teddy), false);
  // The pool has to hand back the very same object, or the checks below would look at a good that
  // was never dragged or locked.
  ASSERT_EQ(&SpawnTeddy({0, 0}), &teddy);
  EXPECT_TRUE(teddy.canTouch);
  EXPECT_FALSE(teddy.HasFinger() || teddy.allowMove);
  EXPECT_EQ(teddy.localScale(), Vec3(1));
  EXPECT_EQ(teddy.ThisSortingLayer(), SortingLayer::Default);

  table.InVessel(teddy);
  SpawnManager::MyDestory(Ref<IEntityBase>(teddy), false);
  EXPECT_TRUE(table.childGoodss.empty());
}

TEST_F(GoodsTest, AVesselAnnouncesAnOverflowInOrder) {
  Vessel& spot = AddVessel({0, 0}, Vec2(2));
  spot.maxCount = 1;
  Goods& older = AddGoods({0, 0});
  Goods& newer = AddGoods({0, 2});
  spot.InVessel(older);

  std::string heard;
  const auto listen = [&](Event<Goods&>& event, std::string name) {
    // The name is copied because listen's parameter is gone when the event fires; heard and older
    // live until the test ends.
    event.Add(Forever(), [&, name](Goods& goods) { heard += name + (&goods == &older ? "(older) " : "(newer) "); });
  };
  listen(spot.onChildAdded_B, "adding");
  listen(spot.onChildAdded, "added");
  listen(spot.onChildAddedFin, "landed");
  listen(spot.onChildRemoved_B, "removing");
  listen(spot.onChildRemoved, "removed");
  listen(spot.onVesselFull, "full");
  spot.InVessel(newer);
  StepSeconds(2);
  EXPECT_EQ(heard, "adding(newer) removing(older) removed(older) added(newer) full(older) landed(newer) ");
  EXPECT_FLOAT_EQ(older.pos().y, kGroundY) << "it was let out inside the vessel, and must not fall back in";
}

class TestBoard : public Component, public IFurnishedRoom, public IDecorator {
 public:
  COMPONENT(TestBoard, Component)
  bool IsEditingFurniture() const override { return true; }
  Node& DelTool() override { return node().Child("tool"); }
  void ShowDelTool(float) override { isToolShown = true; }
  void HideDelTool(float) override { isToolShown = false; }

  bool isToolShown = false;
};

DEFINE_TYPE(TestBoard);

TEST_F(GoodsTest, WhileDecoratingOnlyAReleaseOnTheToolDeletesIt) {
  Node& tool = Node::Create("tool", place);
  tool.SetPosition({5, 0, 0});
  tool.SetLocalScale(Vec3(0.01f));
  auto& board = place->Add<TestBoard>();
  MyGlobal::Instance().decorator = board;
  // Held by Ref because the teddy is destroyed below, and an emptied Ref is how that shows.
  const Ref<Goods> teddy = SpawnTeddy({0, 0});

  Press({0, 0.5f});
  MoveTo({1, 0});
  EXPECT_TRUE(board.isToolShown);
  // The tool is at x = 5: a finger 1.9 away hangs the teddy on it, one 2.1 away gives it back to
  // the place.
  MoveTo({3.1f, 0});
  EXPECT_EQ(teddy->node().Parent().get(), &tool);
  MoveTo({2.9f, 0});
  EXPECT_EQ(teddy->node().Parent(), place);
  EXPECT_NEAR(teddy->localScale().x, Goods::kCarriedScale, 1e-3);

  MoveTo({4, 0});
  Release();
  EXPECT_FALSE(teddy->saveEntity().canBeSaved);
  StepSeconds(1);
  EXPECT_FALSE(teddy);
  EXPECT_FALSE(board.isToolShown);
}

}  // namespace
}  // namespace tt
