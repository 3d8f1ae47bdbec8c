#include "game/props/theater/static_slot.h"

#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/goods.h"

namespace tt {

DEFINE_TYPE(StaticSaveData);
DEFINE_TYPE(TevStaticVessel);

std::vector<Id>& TevStaticVessel::allgoods() {
  static std::vector<Id> ids;
  return ids;
}

void TevStaticVessel::SaveTo(StaticSaveData& data) const { data.allgoods = allgoods(); }

void TevStaticVessel::LoadFrom(const StaticSaveData& data) { allgoods() = data.allgoods; }

void TevStaticVessel::InitAll() {
  Base::InitAll();
  // The place is being built: its record, if it has one, gives the list again. Without one (a first visit, or after the
  // places were wiped) a list left from before would name goods that are new here.
  allgoods().clear();
  EventManager::Register(EventID::SaveRoomData_BeforeB, this, &TevStaticVessel::NoteGoods);
  EventManager::Register(EventID::Init_Done, this, &TevStaticVessel::TakeBackGoods);
}

void TevStaticVessel::OnCollect() {
  Base::OnCollect();
  EventManager::UnRegister(EventID::SaveRoomData_BeforeB, this);
  EventManager::UnRegister(EventID::Init_Done, this);
}

void TevStaticVessel::NoteGoods() {
  std::vector<Id>& ids = allgoods();
  ids.clear();
  for (const Ref<Goods>& goods : childGoodss) {
    if (goods && goods->saveEntity().canBeSaved) ids.push_back(goods->saveEntity().id());
  }
}

void TevStaticVessel::TakeBackGoods() {
  for (const Id& id : allgoods()) {
    // One eaten, thrown away or carried off to another place since is no longer here to take.
    const Ref<Goods> goods = SpawnManager::GetUsingGoData(id).Get<Goods>();
    if (!goods || !goods->IsLive() || !goods->node().ActiveInHierarchy()) continue;
    if (goods->parentVessel.get() == this) continue;
    InVessel(*goods);
  }
}

}  // namespace tt
