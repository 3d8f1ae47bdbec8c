#include "game/places/christmas/christmas_gifts.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "game/characters/baby.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/delay.h"
#include "game/services/analytics.h"
#include "game/touch/my_global.h"

namespace tt {

DEFINE_TYPE(ChristmasGiftCountSaveData);
DEFINE_TYPE(ChristmasGiftCount);
DEFINE_TYPE(ClickGiftbox);
DEFINE_TYPE(Mz_GiftVessel);
DEFINE_TYPE(PackageGiftBoxCtrl);
DEFINE_TYPE(Christmas_ClickCreateRandGoods);
DEFINE_TYPE(InVesselPlayEffect);

namespace {

/// An opened box is gone this long after the tap, once its gift has fallen clear.
constexpr float kBoxGoneAfter = 1;
/// A present from the sack can be picked up this long after it lands, and the empty sack goes as long after.
constexpr float kSackSettle = 0.5f;
/// Where a present leaves the sack, as a share of its picture's size.
constexpr float kSackMouthX = 0.7f, kSackMouthY = 0.6f;

}  // namespace

void ClickGiftbox::InitAll() {
  Base::InitAll();
  opened_Obj = node().Parent()->Find("Opened");
  closed_Obj = node().Parent()->Find("Closed");
  if (const Ref<Node> shelf = node().Parent()->Find("ShelfVessel")) ShelfVessel = shelf->Get<Vessel>();
  onTouchClick.Add(this, &ClickGiftbox::GetGift);
  HideGift();
}

void ClickGiftbox::Init_DoneData() {
  Base::Init_DoneData();
  // A wrapped gift comes back with the box when the place is rebuilt, and stays unseen.
  HideGift();
}

Ref<Goods> ClickGiftbox::Gift() const { return opened_Obj ? opened_Obj->GetBelow<Goods>(Search::All) : nullptr; }

void ClickGiftbox::HideGift() {
  if (opened_Obj && opened_Obj->ChildCount() > 0) opened_Obj->Child(0).SetActive(false);
}

void ClickGiftbox::SetToys(Goods& inGoods) {
  if (!opened_Obj) return;
  // It may still be falling from the finger that let it go; inside the box it stays put, and unseen.
  inGoods.KillTweens();
  inGoods.node().SetParent(opened_Obj, Keep::Local);
  inGoods.node().SetLocalPosition(Vec3(0));
  inGoods.endlocalPos = Vec3(0);
  inGoods.node().SetActive(false);
  isSpawn = true;
}

void ClickGiftbox::RandomGift() {
  if (!opened_Obj || Gift()) return;
  const int id = TakeChristmasGift(GiftBox);
  PuffGiftSmoke(pos(), MyGlobal::activeRoom_Tf());
  const Ref<Goods> gift = SpawnManager::CreateObject(id, opened_Obj, pos(), Vec3(0)).Get<Goods>();
  if (!gift) return;
  gift->SetPos(pos());
  gift->SetLocalScale(Vec3(1));
  gift->node().SetActive(true);
}

void ClickGiftbox::GetGift() {
  if (isOpened) return;
  if (!isSpawn) RandomGift();
  canTouch = canMove = canClick = false;
  isSpawn = isOpened = true;

  const Ref<Node> boxNode = node().Parent();
  const Ref<Goods> box = boxNode->Get<Goods>();
  if (box) {
    box->OutVessel(true);
    box->SetCanTouch(false);
    box->canMove = box->canClick = false;
    // Gone for good: left within its last second, the place must not bring back an opened box that takes no touch.
    box->saveEntity().canBeSaved = false;
  }
  if (closed_Obj) {
    PuffGiftSmoke(closed_Obj->Position(), node());
    closed_Obj->SetActive(false);
  }
  if (const Ref<Collider> collider = node().Get<Collider>()) collider->SetEnabled(false);
  DropShelf();

  if (const Ref<Goods> gift = Gift()) {
    gift->node().SetActive(true);
    gift->node().SetParent(MyGlobal::activeRoom_Tf());
    gift->HitVessel();
  }
  if (box) DelayCall(this, kBoxGoneAfter, [box] { SpawnManager::MyDestory(Ref<IEntityBase>(box), true); });
}

void ClickGiftbox::DropShelf() {
  if (!ShelfVessel) return;
  // Everything that stood on the box falls off it, not only the first: the rest would be destroyed with the box.
  const std::vector<Ref<Goods>> standing = ShelfVessel->GoodsInside();
  for (const Ref<Goods>& goods : standing) {
    goods->OutVessel(true);
    goods->node().SetParent(MyGlobal::activeRoom_Tf());
  }
  // Gone first, so that nothing falls back onto the box.
  ShelfVessel->node().SetActive(false);
  for (const Ref<Goods>& goods : standing) goods->HitVessel();
}

void Mz_GiftVessel::InitAll() {
  Base::InitAll();
  onChildAdded.Add(this, &Mz_GiftVessel::Wrap);
}

bool Mz_GiftVessel::CanInVessel(Goods& goods) { return !goods.node().Get<Ho_Baby>() && Base::CanInVessel(goods); }

void Mz_GiftVessel::Wrap(Goods& goods) {
  const Ref<Node> desk = node().Parent();
  PuffGiftSmoke(node().Position(), desk);
  const Ref<Goods> box = SpawnManager::CreateObject(giftboxId, desk, node().Position()).Get<Goods>();
  if (!box) return;
  box->node().SetActive(true);
  OutVessel(goods);
  if (const Ref<ClickGiftbox> lid = box->node().GetBelow<ClickGiftbox>(Search::All)) lid->SetToys(goods);
  canUseVessel = false;
  node().SetActive(false);
}

void PackageGiftBoxCtrl::Start() {
  Base::Start();
  TotalCount = static_cast<int>(mz_GiftVessels.size());
  for (const Ref<Node>& spot : mz_GiftVessels) spot->SetActive(false);
  SpawnPackage();
}

void PackageGiftBoxCtrl::SpawnPackage() {
  for (const Ref<Node>& spot : mz_GiftVessels) {
    Node& copy = Duplicate(*spot, DeskTrans);
    copy.SetLocalPosition(spot->LocalPosition());
    copy.SetLocalScale(Vec3(1));
    copy.SetActive(true);
    const Ref<Mz_GiftVessel> vessel = copy.Get<Mz_GiftVessel>();
    if (!vessel) continue;
    // A copy is no entity, so the spawner never sets it up.
    vessel->InitAll();
    // Counted before the spot wraps, so that a full row is replaced at once.
    vessel->onChildAdded_B.Add(this, [this](Goods&) {
      if (++count < TotalCount) return;
      count = 0;
      SpawnPackage();
    });
  }
}

void Christmas_ClickCreateRandGoods::Start() {
  Base::Start();
  onTouchClick.Add(this, &Christmas_ClickCreateRandGoods::ToCreateSth);
}

void Christmas_ClickCreateRandGoods::ToCreateSth() {
  if (maxNum <= 0 || toCreate_BaseId.empty()) return;
  if (!firebase.empty()) MyFlurry::LogEvent(firebase);
  const Ref<Goods> present =
      SpawnManager::CreateObject(Random::Pick(toCreate_BaseId), MyGlobal::activeRoom_Tf(), pos()).Get<Goods>();
  if (present) {
    const Ref<SpriteRenderer> sprite = node().Get<SpriteRenderer>();
    const Vec2 size = sprite ? sprite->LocalBounds().Size() : Vec2(0);
    present->SetPos(Vec3(pos().x + kSackMouthX * size.x, pos().y + kSackMouthY * size.y, 0));
    present->SetCanTouch(false);
    present->SetThisSortingOrder(ThisSortingOrder() + 1);
    present->canRebuild = false;
    // Not marked as moving: here that flag means a finger holds it, and a tossed present is held by none.
    present->node().SetActive(true);
    onCreateSth(*present);
    present->HitVessel();
    DelayCall(present, kSackSettle, [present] { present->SetCanTouch(true); });
  }
  if (--maxNum > 0) return;
  SetCanTouch(false);
  DelayCall(this, kSackSettle, [this] { SpawnManager::MyDestory(Ref<IEntityBase>(this), false); });
}

void InVesselPlayEffect::Start() {
  Base::Start();
  for (const Ref<Vessel>& vessel : AllVessel) {
    if (vessel) vessel->onChildAdded.Add(this, [this, vessel](Goods&) { OnMyChildAdd(*vessel); });
  }
}

void InVesselPlayEffect::OnMyChildAdd(Vessel& item) {
  SpawnManager::CreatEffect(EffectBaseIdType::showLightStar, item.node().Parent(), item.node().Position());
}

}  // namespace tt
