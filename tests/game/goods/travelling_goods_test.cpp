/*
 * Sends a loaded tray through the two ways goods outlive their spot: the moving vessel, which
 * keeps live goods under a key, and a snapshot, which recreates destroyed ones from data. Both
 * start from the same tray in the room, its plate filled with two apples of one kind.
 */
#include "game/core/toy_town.h"
#include "game/goods/goods.h"
#include "game/goods/inside_goods_data.h"
#include "game/vessels/moving_vessel.h"
#include "game/vessels/vessel.h"

namespace tt {
namespace {

/// A tray with two apples on it, all three real goods.
class TravellingGoodsTest : public ToyTownTest {
 protected:
  void SetUp() override {
    ToyTownTest::SetUp();
    WriteContent("apple.prefab", R"({"name": "apple", "components": [{"type": "BoxCollider"}, {"type": "Toys"}]})");
    WriteContent("tray.prefab", R"({"name": "tray", "components": [{"type": "BoxCollider"}, {"type": "Toys"}],
        "children": [{"name": "Plate", "components": [{"type": "Vessel"}]}]})");
    Enter(RoomNameType::SelectRoom);
    tray = SpawnManager::CreateObject(kTray, Root(), Vec3(4, 1, 0)).Get<Goods>();
    for (int i = 0; i < 2; ++i)
      tray->childVessel[0]->InVessel_Rebuild(*SpawnManager::CreateObject(kApple).Get<Goods>());
  }

  Ref<Goods> tray;
};

TEST_F(TravellingGoodsTest, TheMovingVesselAnswersToTheStartOfTheLatestKey) {
  auto& moving = ModuleManager::Get<MovingVesselModule>();
  moving.Add("A", {tray});
  // The newer key goes in front of the node's name and Get matches the start of that name. So
  // "Bus" finds "Bus1-#-A-#-tray" while "A" no longer does, and the goods it finds return to the
  // room under their plain name.
  moving.Add("Bus1", {tray});
  EXPECT_EQ(tray->node().Path(), "Global/movingVessel/Bus1-#-A-#-tray");
  EXPECT_TRUE(moving.Get("A").empty());
  EXPECT_EQ(moving.Get("Bus").size(), 1u);
  EXPECT_EQ(tray->node().Path(), "SelectRoom/tray");
  EXPECT_TRUE(moving.movingVessel->childGoodss.empty());
}

TEST_F(TravellingGoodsTest, ASnapshotBringsBackTwoOfAKind) {
  const InsideGoodsData snapshot = InsideGoodsData::GetChildGoodsData(*tray);
  // The snapshot is taken first, since it has to work without the live tray.
  SpawnManager::MyDestory(tray, true);
  StepFrames(1);
  tray = snapshot.SetChildGoodsData({}).Get<Goods>();
  EXPECT_EQ(tray->pos(), Vec3(4, 1, 0));
  EXPECT_EQ(tray->childVessel[0]->childGoodss.size(), 2u);

  snapshot.RebuildChildGoodsData();
  EXPECT_TRUE(SpawnManager::reDataDic().GetReData({kApple, 3202}));
}

}  // namespace
}  // namespace tt
