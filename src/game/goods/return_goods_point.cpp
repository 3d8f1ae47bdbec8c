/*
 * Holds the place of a goods in the scene and brings the goods back to it from the drawer. SetData
 * notes the goods' parent, transform, sorting order and drawer record. On its event, PullIntoScene
 * finds that record in the main drawer, puts the goods where the point stands and destroys the
 * point.
 */
#include "game/goods/return_goods_point.h"

#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/bag_ban_goods.h"
#include "game/vessels/vessel.h"

namespace tt {

DEFINE_TYPE(ReturnGoodsPointSaveData);
DEFINE_TYPE(ReturnGoodsPoint);

void StandIn(ITransform& point, const Goods& goods) {
  point.node().SetParent(goods.node().Parent());
  point.SetLocalPos(goods.endlocalPos);
  point.SetLocalAngle(goods.endlocalAngle);
  point.SetLocalScale(goods.endlocalScale);
}

void FetchTo(const ITransform& point, Goods& goods, int sortingOrder) {
  goods.OutVessel(true);
  // A tween still running could move the goods off the values set below. Those are local, so the
  // new parent comes before them.
  goods.KillTweens();
  goods.node().SetParent(point.node().Parent());
  goods.SetLocalPos(point.localPos());
  goods.SetLocalAngle(point.localAngle());
  goods.SetLocalScale(point.localScale());
  goods.SetThisSortingOrder(sortingOrder);
}

void ReturnGoodsPoint::SaveTo(ReturnGoodsPointSaveData& data) const {
  data.tarSortingOrder = sortingOrder;
  data.stuffData = stuffData;
  data.tarId = id;
}

void ReturnGoodsPoint::LoadFrom(const ReturnGoodsPointSaveData& data) {
  sortingOrder = data.tarSortingOrder;
  stuffData = data.stuffData;
  id = data.tarId;
}

void ReturnGoodsPoint::InitAll() {
  Base::InitAll();
  EventManager::Register(EventID::InitReturnScene, this, &ReturnGoodsPoint::InitReturnScene);
  EventManager::Register(EventID::saveDataDone_pullBackScene, this, &ReturnGoodsPoint::PullIntoScene);
}

void ReturnGoodsPoint::SetData(BagBanGoods_Back& goods) {
  StandIn(*this, goods);
  sortingOrder = goods.ThisSortingOrder();
  stuffData = goods.stuffData();
}

void ReturnGoodsPoint::PullIntoScene() {
  if (!IsLive()) return;
  const Ref<IDrawer> drawer = IDrawer::Main();
  // A stuff id below 1 means that only the older id is known, and it has to be matched to a record
  // before the search.
  if (drawer && stuffData.id.baseId < 1 && !ResolveOlderId(*drawer)) return;
  const Ref<Goods> goods = drawer ? FindIn(*drawer) : nullptr;
  if (goods) Place(*goods);
  // Comes after Place, which still reads the point's parent and transform. With no goods found,
  // the point goes all the same.
  SpawnManager::MyDestory(Ref<IEntityBase>(this), bool(goods));
}

bool ReturnGoodsPoint::ResolveOlderId(IDrawer& drawer) {
  if (id.baseId < 1) return false;
  std::vector<InBagBanStuffData> matches;
  for (const IDrawer::Tab& tab : drawer.Tabs()) {
    for (const Ref<IInBagBanStuff>& stuff : tab.content->GetChildStuff()) {
      if (stuff && stuff->stuffData().id.baseId == id.baseId) matches.push_back(stuff->stuffData());
    }
  }
  if (matches.empty()) {
    SpawnManager::MyDestory(Ref<IEntityBase>(this), true);
    return false;
  }
  // The instance id decides only between several: of two with the same base id and instances 1 and
  // 2, an id with instance 2 keeps the second. A single match is taken whatever its instance.
  if (matches.size() > 1) std::erase_if(matches, [&](auto& match) { return match.id.insId != id.insId; });
  if (matches.size() != 1) {
    Log::Error("找不到符合这个id的物体{}", matches.size());
    return false;
  }
  stuffData = matches.front();
  return true;
}

Ref<Goods> ReturnGoodsPoint::FindIn(IDrawer& drawer) const {
  // Only the tab that the record names is searched.
  const Ref<IBagBanContentVessel> content = drawer.ContentFor(stuffData.belongTitle);
  if (!content) return {};
  for (const Ref<IInBagBanStuff>& stuff : content->GetChildStuff()) {
    if (stuff && stuff->stuffData().id == stuffData.id) return stuff.As<Goods>();
  }
  return {};
}

void ReturnGoodsPoint::Place(Goods& goods) {
  const Ref<Node> parent = node().Parent();
  FetchTo(*this, goods, sortingOrder);
  const Ref<Vessel> vessel = parent ? parent->Get<Vessel>() : nullptr;
  // Under a parent that is no vessel, the goods simply stays where FetchTo put it.
  if (vessel && !vessel->InitInVessel(goods)) goods.HitVessel();
}

}  // namespace tt
