#include "game/places/ice_field/linked_holes.h"

#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/goods.h"

namespace tt {

DEFINE_TYPE(BY_minigame1);

namespace {

/// A goods made in play may not have noted its scale yet; it then comes back as it went in.
Vec3 RestScale(const Goods& goods) { return goods.defScale == Vec3(0) ? Vec3(1) : goods.defScale; }

}  // namespace

void BY_minigame1::InitAll() {
  Base::InitAll();
  CollectGroup();
  // A passage takes a second and a half; a save that comes in the middle of one finds it ended, not half done.
  EventManager::Register(EventID::SaveRoomData_BeforeB, this, &BY_minigame1::FinishPassage);
}

void BY_minigame1::OnDele() {
  EventManager::UnRegister(EventID::SaveRoomData_BeforeB, this);
  ScaleT.Kill();
  moveT.Kill();
  if (goods) {
    const Ref<Goods> held = goods;
    goods = nullptr;
    held->UnlockTouch();
    held->HitVessel();
  }
  Base::OnDele();
}

void BY_minigame1::CollectGroup() {
  if (collected) return;
  collected = true;
  EndItems.clear();
  const Ref<Node> parent = node().Parent();
  if (!parent) return;
  for (const Ref<BY_minigame1>& hole : parent->GetAllBelow<BY_minigame1>(Search::All)) {
    if (hole.get() != this) EndItems.push_back(hole);
  }
}

void BY_minigame1::SetGroupCanUse(bool canUse) {
  SetVesselCanUse(canUse);
  for (const Ref<BY_minigame1>& hole : EndItems) {
    if (hole) hole->SetVesselCanUse(canUse);
  }
}

// The group is closed and the goods locked here rather than on its being added: a goods put in by a rebuild never
// comes through here, and must not be left locked in a closed group. A lock, not the lasting switch, so that no save
// can keep it untouchable.
void BY_minigame1::HowDoInVessel(Goods& item, Vec3 /*dropPos*/) {
  CollectGroup();
  if (EndItems.empty()) return Base::HowDoInVessel(item, item.pos());
  item.KillTweens();
  item.LockTouch();
  SetGroupCanUse(false);
  goods = &item;
  moveT = Tweens::LocalMove(item.node(), Mouth().LocalPosition(), kSinkSeconds);
  ShowSplash(node());
  ScaleT = Tweens::Scale(item.node(), 0, kSinkSeconds).OnComplete(this, [this] { Surface(); });
}

void BY_minigame1::ShowSplash(const Node& hole) const {
  const Node& mouth = hole.ChildCount() > 0 ? hole.Child(0) : hole;
  SpawnManager::CreatEffect(EffectBaseIdType::smoke_Food, node().Parent(), mouth.Position());
}

void BY_minigame1::Surface() {
  moveT.Kill();
  ScaleT.Kill();
  if (!goods) return;
  exit = EndItems[Random::Range(0, static_cast<int>(EndItems.size()))];
  if (!exit) exit = this;
  Goods& item = *goods;
  item.OutVessel(true);
  Node& mouth = exit->Mouth();
  item.node().SetParent(exit->node());
  item.node().SetLocalPosition(mouth.LocalPosition());
  ShowSplash(exit->node());
  moveT = Tweens::LocalMoveY(item.node(), mouth.LocalPosition().y + kRise, kRiseSeconds);
  ScaleT = Tweens::Scale(item.node(), RestScale(item), kGrowSeconds).OnComplete(this, [this] { Land(); });
}

void BY_minigame1::Land() {
  const Ref<Goods> item = goods;
  goods = nullptr;
  exit = nullptr;
  if (item) {
    item->HitVessel();
    item->UnlockTouch();
  }
  SetGroupCanUse(true);
}

void BY_minigame1::FinishPassage() {
  if (!goods) return;
  // Still sinking: it comes up at once. Either way it then stands where it would have come to rest.
  if (!exit) Surface();
  moveT.Kill();
  ScaleT.Kill();
  if (goods && exit) {
    goods->node().SetLocalPosition(exit->Mouth().LocalPosition() + Vec3(0, kRise, 0));
    goods->node().SetLocalScale(RestScale(*goods));
  }
  Land();
}

}  // namespace tt
