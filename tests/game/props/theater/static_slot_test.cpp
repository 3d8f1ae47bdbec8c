#include "game/props/theater/static_slot.h"

#include "game/core/events/event_manager.h"
#include "game/goods/goods.h"
#include "support/play_stage.h"

namespace tt {
namespace {

/// The slot with two teddies in it, as a save notes them.
class KeepsakeShelf : public PlayStage {
 protected:
  KeepsakeShelf() {
    first.node().SetName("first");
    second.node().SetName("second");
    slot.InVessel(first);
    slot.InVessel(second);
    StepFrames(30);
    EventManager::Send(EventID::SaveRoomData_BeforeB);
    record = std::dynamic_pointer_cast<StaticSaveData>(slot.saveEntity().GenSaveData());
  }
  /// The place is built again from its records: the slot anew, with its record, and then the end of the build.
  TevStaticVessel& Rebuild() {
    if (current) current->node().Destroy();
    StepFrames(1);
    TevStaticVessel& again = AddVessel<TevStaticVessel>({0, 0}, {3, 1}, _MyTitleEnum::shelf);
    if (record) again.LoadFrom(*record);
    EventManager::Send(EventID::Init_Done);
    StepFrames(30);
    current = &again;
    return again;
  }
  static void LeaveOnFloor(Goods& goods) {
    if (goods.parentVessel) goods.parentVessel->OutVessel(goods);
  }

  TevStaticVessel& slot = AddVessel<TevStaticVessel>({0, 0}, {3, 1}, _MyTitleEnum::shelf);
  Goods& first = SpawnTeddy({-4, kGroundY});
  Goods& second = SpawnTeddy({4, kGroundY});
  std::shared_ptr<StaticSaveData> record;
  Ref<TevStaticVessel> current{&slot};
};

TEST_F(KeepsakeShelf, ItsRecordNamesWhatItHeldAndTheBuildPutsThemBackInTheSameOrder) {
  ASSERT_TRUE(record);
  EXPECT_EQ(record->allgoods, (std::vector<Id>{first.saveEntity().id(), second.saveEntity().id()}));
  // Wherever else the build left them, they come back to the slot.
  LeaveOnFloor(first);
  LeaveOnFloor(second);
  TevStaticVessel& again = Rebuild();
  ASSERT_EQ(again.childGoodss.size(), 2u);
  EXPECT_EQ(again.childGoodss[0].get(), &first);
  EXPECT_EQ(again.childGoodss[1].get(), &second);
}

TEST_F(KeepsakeShelf, WhatIsGoneIsPassedOverAndAFirstVisitTakesNothing) {
  LeaveOnFloor(first);
  LeaveOnFloor(second);
  second.node().Destroy();
  EXPECT_EQ(Rebuild().childGoodss.size(), 1u);

  // A first visit has no record: what a list left from before names is new here, and stays where it is.
  record.reset();
  LeaveOnFloor(first);
  EXPECT_TRUE(Rebuild().childGoodss.empty());
  EXPECT_FALSE(first.parentVessel);
}

}  // namespace
}  // namespace tt
