/*
 * Keeps three kinds of ice field lock in step with a saved `IsUnLock` flag. Each lock fetches its
 * `Kux_LockItem` in `InitAll`, subscribes to a touch or an insertion, and waits for `Init_Done`.
 * `InItDoneData` then brings the scene into line with the flag, once, behind a bool guard. Later
 * the player's action sets the flag and makes the same changes live, with effects. `OnDele` takes
 * back the registration made in `InitAll`.
 */
#include "game/places/ice_field/ice_locks.h"

#include <string>

#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "engine/skeleton/skeleton.h"
#include "game/core/dont_destory.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/props/kit/lock_item.h"
#include "game/services/analytics.h"

namespace tt {

DEFINE_TYPE(BY_Gem);
DEFINE_TYPE(BY_JieMi);
DEFINE_TYPE(BY_LockItem);
DEFINE_TYPE(BY_VesselLock);

namespace {

// Falls back to the owner's own position when it has no child called "effect".
void ShowEffectAt(const Node& owner, EffectBaseIdType effect, Ref<Node> parent = {}) {
  const Ref<Node> mark = owner.Find("effect");
  SpawnManager::CreatEffect(effect, parent, (mark ? *mark : owner).Position());
}

}  // namespace

// The gem puzzle

void BY_JieMi::InitAll() {
  Base::InitAll();
  lockItem = node().Get<Kux_LockItem>();
  if (moveItem) skeletonAnimation = moveItem->GetBelow<Skeleton>(Search::All);
  onChildAddedFin.Add(this, &BY_JieMi::OnInsert);
  if (moveItem) {
    if (const Ref<MyCollButton> door = moveItem->GetBelow<MyCollButton>(Search::All)) {
      door->onTouchClick.Add(this, [this] {
        if (!IsUnLock()) Knock();
      });
    }
  }
  EventManager::Register(EventID::Init_Done, this, &BY_JieMi::InItDoneData);
}

void BY_JieMi::OnDele() {
  EventManager::UnRegister(EventID::Init_Done, this);
  // The door tween's completion handler uses this component, so the tween is stopped before the
  // teardown goes on.
  doorT.Kill();
  Base::OnDele();
}

bool BY_JieMi::IsUnLock() const { return lockItem && lockItem->IsUnLock; }

// Only asks: the choice of a vessel asks every one under a dropped goods.
bool BY_JieMi::CanInVessel(Goods& goods) {
  return !IsUnLock() && GoodsInside().empty() && goods.node().Get<BY_Gem>() && Base::CanInVessel(goods);
}

void BY_JieMi::InItDoneData() {
  if (setUp) return;
  setUp = true;
  if (skeletonAnimation) {
    // A knock runs as a chain: "dian1" ends and starts "dian2", which ends and starts the "moren1"
    // loop. "dian3" is not in the chain; the door tween in `OnInsert` leads it back to "moren1".
    skeletonAnimation->onComplete.Add(this, [this](TrackEntry& done) {
      if (done.Name() == "dian1") skeletonAnimation->Play("dian2");
      if (done.Name() == "dian2") skeletonAnimation->Loop("moren1");
    });
  }
  // Still shut: only the compartment needs locking, since the door already stands where the scene
  // put it.
  if (!IsUnLock()) return SetCompartmentFree(false);
  if (moveItem) {
    // Already open from an earlier visit: the door is put straight at `EndPos1`, with no slide,
    // effect or analytics event.
    Vec3 open = moveItem->LocalPosition();
    open.x = EndPos1;
    moveItem->SetLocalPosition(open);
  }
  SetVesselCanUse(false);
  for (const Ref<Goods>& gem : GoodsInside()) {
    if (gem) gem->SetCanTouch(false);
  }
  SetCompartmentFree(true);
}

// Switches both the compartment vessel and the goods now in it, so that while shut nothing can be
// put in or taken out.
void BY_JieMi::SetCompartmentFree(bool free) {
  if (!LockVessel) return;
  LockVessel->SetVesselCanUse(free);
  for (const Ref<Goods>& goods : LockVessel->GoodsInside()) {
    if (!goods) continue;
    // A lock, not the lasting switch: the state is the puzzle's, and it is applied again at every visit.
    free ? goods->UnlockTouch() : goods->LockTouch();
  }
}

void BY_JieMi::Knock() {
  if (skeletonAnimation) skeletonAnimation->Play("dian1");
}

void BY_JieMi::OnInsert(Goods& gem) {
  // A gem that arrives when the flag is already set must not replay the opening or log it again.
  if (IsUnLock()) return;
  // Set before the effects and the two-second slide: from here on `CanInVessel` refuses another
  // gem and a tap on the door no longer knocks, even while it is still moving.
  lockItem->SetUnLock(true);
  SetVesselCanUse(false);
  gem.SetCanTouch(false);
  MyFlurry::LogEvent("冰原镶嵌宝石的次数");
  if (LockVessel) {
    SpawnManager::CreatEffect(EffectBaseIdType::unlockStar, LockVessel->node().Parent(), LockVessel->node().Position());
  }
  SetCompartmentFree(true);
  if (skeletonAnimation) skeletonAnimation->Play("dian3");
  if (!moveItem) return;
  doorT.Kill();
  doorT = Tweens::LocalMoveX(*moveItem, EndPos1, kOpenSeconds).OnComplete(this, [this] {
    if (skeletonAnimation) skeletonAnimation->Loop("moren1");
  });
}

// The ice covering

void BY_LockItem::InitAll() {
  Base::InitAll();
  lockItem = node().Get<Kux_LockItem>();
  onTouchClick.Add(this, &BY_LockItem::Open);
  EventManager::Register(EventID::Init_Done, this, &BY_LockItem::InItDoneData);
}

void BY_LockItem::OnDele() {
  EventManager::UnRegister(EventID::Init_Done, this);
  Base::OnDele();
}

void BY_LockItem::SetParentColliderEnabled(bool enabled) const {
  const Ref<Node> parent = node().Parent();
  if (!parent) return;
  if (const Ref<BoxCollider> box = parent->Get<BoxCollider>()) box->SetEnabled(enabled);
}

void BY_LockItem::InItDoneData() {
  // The guard makes a repeated `Init_Done` harmless to a covering that has been opened since.
  if (CanInit || !lockItem) return;
  CanInit = true;
  const bool unlocked = lockItem->IsUnLock;
  canClick = !unlocked;
  if (UnLockCollider2D) {
    UnLockCollider2D->SetEnabled(unlocked);
  } else if (!unlocked && node().Parent()) {
    const Ref<BoxCollider> own = node().Get<BoxCollider>();
    for (const Ref<BoxCollider>& box : node().Parent()->GetAllBelow<BoxCollider>(Search::All)) {
      // The match is by substring: a covering named "ice" also picks up "ice_2". Its own collider
      // is left out, or it could not be tapped.
      if (box == own || box->node().Name().find(node().Name()) == std::string::npos) continue;
      box->SetEnabled(false);
      UnLockCollider2D = box;
    }
  }
  SetParentColliderEnabled(unlocked);
  node().SetActive(!unlocked);
}

void BY_LockItem::Open() {
  // The saved flag, not `canClick`, decides here, so a second call plays no second sound or
  // effect.
  if (!lockItem || lockItem->IsUnLock) return;
  canClick = false;
  if (sound != SoundType{}) PlaySound(sound);
  lockItem->SetUnLock(true);
  ShowEffectAt(node(), EffectBaseIdType::smoke_Food);
  if (UnLockCollider2D) UnLockCollider2D->SetEnabled(true);
  SetParentColliderEnabled(true);
  node().SetActive(false);
}

// The keyhole

void BY_VesselLock::InitAll() {
  Base::InitAll();
  lockItem = node().Get<Kux_LockItem>();
  onChildAddedFin.Add(this, &BY_VesselLock::Lock);
  EventManager::Register(EventID::Init_Done, this, &BY_VesselLock::InItDoneData);
}

void BY_VesselLock::OnDele() {
  EventManager::UnRegister(EventID::Init_Done, this);
  Base::OnDele();
}

// For a keyhole, unlocked means filled: the flag is set by `Lock` once something has gone in.
bool BY_VesselLock::IsUnLock() const { return lockItem && lockItem->IsUnLock; }

bool BY_VesselLock::CanInVessel(Goods& goods) { return !IsUnLock() && Base::CanInVessel(goods); }

void BY_VesselLock::InItDoneData() {
  if (CanInit) return;
  CanInit = true;
  // An empty keyhole is open to goods and a filled one is closed; whatever is already inside stays
  // untouchable.
  SetVesselCanUse(!IsUnLock());
  for (const Ref<Goods>& goods : GoodsInside()) {
    if (goods) goods->SetCanTouch(false);
  }
}

void BY_VesselLock::Lock(Goods& goods) {
  // Only the first thing put in counts, so the book piece is collected once for each keyhole.
  if (!lockItem || IsUnLock()) return;
  SetVesselCanUse(false);
  DontDestory::CollectFurniturePiece(kBookPiece, node().Position());
  goods.SetCanTouch(false);
  lockItem->SetUnLock(true);
  ShowEffectAt(node(), EffectBaseIdType::smoke_Food);
}

}  // namespace tt
