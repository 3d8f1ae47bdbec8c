/*
 * Moves bag goods between the open place, a drawer and a vessel, by finger drags and by the two
 * events around a save. The fixture's drawer is made the active place's drawer before any doll is
 * added. The first save event puts the goods that fit into the drawer and leaves return points in
 * the spawn manager; the second takes the goods back and uses the points up.
 */
#include "game/goods/bag_ban_goods.h"

#include "game/core/active_place.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/return_goods_point.h"
#include "support/play_stage.h"
#include "support/test_drawer.h"

namespace tt {
namespace {

class BagBanGoodsTest : public PlayStage {
 protected:
  BagBanGoodsTest() { ActivePlace::Get().drawer = drawer.node(); }

  // The counter keeps the dolls' save ids apart: the first gets (1010, 1), the next (1010, 2).
  BagBanGoods_Back& AddDoll(Vec2 position, BagBanTitleType tab = BagBanTitleType::chara) {
    auto& doll = AddGoods<BagBanGoods_Back>(position);
    doll.saveEntity().SetId(1010, ++dolls);
    doll.stuffData().belongTitle = tab;
    return doll;
  }

  TestDrawer& drawer = AddVessel<TestDrawer>({0, -4.5f}, {8, 1}, _MyTitleEnum::bagBan);
  int dolls = 0;
};

TEST_F(BagBanGoodsTest, OnlyAPullUpwardsTakesItOutOfTheDrawer) {
  BagBanGoods& doll = AddDoll({0, 0});
  doll.stuffData().inBagScale = 0.5f;
  drawer.PutInBagBan(doll, BagBanTitleType::chara);
  StepSeconds(2);

  // This drag goes 3 sideways and only 0.8 up, so the doll slips back at its in-bag scale. The
  // later one goes 1.1 straight up and frees it.
  Press({0, -4.3f});
  MoveTo({3, -3.5f});
  StepFrames(3);
  Release();
  StepSeconds(0.5);
  EXPECT_TRUE(doll.IsInDrawer());
  EXPECT_EQ(doll.localScale(), Vec3(0.5f));

  Press({0, -4.3f});
  MoveTo({0, -3.2f});
  StepFrames(3);
  EXPECT_FALSE(doll.IsInDrawer());
  EXPECT_GT(doll.pos().y, -3.2f);
}

TEST_F(BagBanGoodsTest, ItGoesHomeForASaveAndComesBackToItsSpot) {
  Vessel& seat = AddVessel({3, 1}, Vec2(2));
  BagBanGoods_Back& doll = AddDoll({3, 4});
  BagBanGoods_Back& held = AddDoll({3, 4});
  // As a child of the doll, this one travels with it and gets neither a drawer entry nor a return
  // point of its own.
  held.node().SetParent(doll.node());
  seat.InVessel(doll);
  BagBanGoods_Back& traveller = AddDoll({-3, 0});
  traveller.isInSmallFishBus = true;
  AddDoll({-5, 0}, BagBanTitleType::baby);  // there is no such tab

  EventManager::Send(EventID::SaveRoomData_Before);
  EXPECT_EQ(drawer.childGoodss, std::vector<Ref<Goods>>{doll});
  EXPECT_EQ(SpawnManager::GetAllUsingEntity<ReturnGoodsPoint>().size(), 1u);

  EventManager::Send(EventID::saveDataDone_pullBackScene);
  EXPECT_EQ(doll.parentVessel.get(), &seat);
  EXPECT_EQ(Vec2(doll.pos()), Vec2(3, 1));
  EXPECT_TRUE(SpawnManager::GetAllUsingEntity<ReturnGoodsPoint>().empty());
}

TEST_F(BagBanGoodsTest, APlaceWithoutADrawerSavesItWhereItStands) {
  ActivePlace::Get().drawer = nullptr;
  BagBanGoods_Back& doll = AddDoll({3, 0});
  EventManager::Send(EventID::SaveRoomData_Before);
  EXPECT_FALSE(doll.IsInDrawer());
  EXPECT_EQ(Vec2(doll.pos()), Vec2(3, 0));
  EXPECT_TRUE(SpawnManager::GetAllUsingEntity<ReturnGoodsPoint>().empty());
}

}  // namespace
}  // namespace tt
