#include "game/goods/bag_ban_goods.h"

#include "engine/physics/collider.h"
#include "game/core/enums/sound_type.h"
#include "game/core/save/save_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/return_goods_point.h"
#include "game/touch/my_global.h"
#include "game/touch/ui_hit.h"
#include "game/vessels/vessel.h"

namespace tt {

DEFINE_TYPE(BagBanGoodsSaveData);
DEFINE_TYPE(BagBanGoods);
DEFINE_TYPE(BagBanGoods_BackSaveData);
DEFINE_TYPE(BagBanGoods_Back);

namespace {

/// How far a finger must rise to pull a thing out of the drawer.
constexpr float kPullDistance = 1;

}  // namespace

void BagBanGoods::SaveTo(BagBanGoodsSaveData& data) const {
  data.belongTitle = stuffData_.belongTitle;
  data.linkCount = stuffData_.count;
}

void BagBanGoods::LoadFrom(const BagBanGoodsSaveData& data) {
  stuffData_.belongTitle = data.belongTitle;
  stuffData_.count = data.linkCount;
}

void BagBanGoods::OnCollect() {
  Base::OnCollect();
  // It will have another number when it is used again.
  stuffData_.id.Clear();
}

InBagBanStuffData& BagBanGoods::stuffData() {
  if (stuffData_.id.baseId < 1 || stuffData_.id.insId < 0) stuffData_.id = saveEntity().id();
  if (stuffData_.width == 0 && this_Coll2D()) stuffData_.width = this_Coll2D()->Bounds().Width();
  return stuffData_;
}

void BagBanGoods::TouchDown() {
  if (!IsInDrawer()) return Base::TouchDown();
  SetThisSortingLayer(SortingLayer::renBan);
  if (const Ref<IDrawer> drawer = node().GetAbove<IDrawer>()) drawer->CloseBanshi_Coro();
  scaleTween = Tweens::Scale(node(), stuffData().inBagScale * kCarriedScale, kLiftSeconds);
}

void BagBanGoods::OnTouchDrag() {
  if (!IsInDrawer()) return Base::OnTouchDrag();
  if (canMove) return PullOutOfDrawer();
  // Where the place has been taken down, as the workbench can, whatever came out would stand in nothing.
  const bool hasFloor = MyGlobal::Instance().HasGround();
  if (hasFloor && FingerRise_W() >= kPullDistance) canMove = canEdgeMoveCam = true;
}

void BagBanGoods::PullOutOfDrawer() {
  const Ref<IDrawer> drawer = node().GetAbove<IDrawer>();
  PlaySound(SoundType::outBanshi);
  OutVessel(true);
  SetThisSortingOrder(kCarriedOrder);
  if (drawer) drawer->InterruptScroll();
  SetPos({Vec2(pos()), MyGlobal::ondragZPos});
  onDragOutBan();
}

void BagBanGoods::TouchUp() {
  if (!IsInDrawer()) return LetGoInPlace();
  SetThisSortingLayer(SortingLayer::Default);
  scaleTween = Tweens::Scale(node(), stuffData().inBagScale, kSettleSeconds);
  // The touch may have stopped it on its way to its spot.
  move_Tween = Tweens::LocalMove(node(), endlocalPos, kSettleSeconds);
  // The finger may have left in the one frame between the pull and the coming out.
  canMove = canEdgeMoveCam = false;
}

void BagBanGoods::LetGoInPlace() {
  // A character falls from her feet, which hang a whole body below the finger that holds her by the head: let go with
  // the finger over the floor, they would reach into the open drawer and take her back into it. What the child lets go
  // over the drawer is what her finger is over.
  const Ref<IDrawer> drawer = IDrawer::Main();
  const Ref<Vessel> body = drawer ? drawer->Body() : nullptr;
  const Ref<Collider> zone = body ? body->this_Coll2D() : nullptr;
  if (!zone || zone->Bounds().Contains(Vec2(touchPos_W))) return Base::TouchUp();
  const Ref<BagBanGoods> self(this);
  wasInVessels.push_back(body);
  Base::TouchUp();
  if (self) std::erase(wasInVessels, body);
}

bool BagBanGoods::IsHitUI(Vec2 screenPos) {
  const Ref<Component> drawer = IsInDrawer() ? node().GetAbove<IDrawer>().As<Component>() : nullptr;
  return !ignoreUI && IsPointerHitUI(screenPos, {}, drawer ? &drawer->node() : nullptr);
}

void BagBanGoods_Back::SaveTo(BagBanGoods_BackSaveData& data) const {
  data.isNeedBackBan = isNeedBackBan;
  data.isInSmallFishBus = isInSmallFishBus;
}

void BagBanGoods_Back::LoadFrom(const BagBanGoods_BackSaveData& data) {
  isNeedBackBan = data.isNeedBackBan;
  isInSmallFishBus = data.isInSmallFishBus;
}

void BagBanGoods_Back::SaveRoomData_Before() {
  Base::SaveRoomData_Before();
  // With no drawer or no tab to go to, it is saved where it stands.
  const Ref<IDrawer> drawer = IDrawer::Main();
  if (!drawer || !drawer->ContentFor(stuffData().belongTitle)) return;
  if (CanBackBan() && !IsInDrawer() && !node().GetAbove<IDrawer>()) BeforeSaveReturnBan();
}

bool BagBanGoods_Back::CanBackBan() {
  if (SaveManager::isSaveInitData || !saveEntity().canBeSaved || !isNeedBackBan || isInSmallFishBus) return false;
  const Ref<Node> parent = node().Parent();
  const Ref<BagBanGoods_Back> holder = parent ? parent->GetAbove<BagBanGoods_Back>() : nullptr;
  return !holder || !holder->CanBackBan();
}

void BagBanGoods_Back::BeforeSaveReturnBan() {
  if (const auto vessel = parentVessel.As<IVessel_GoodsBackBan>()) vessel->BackBan(*this);
  const GoData point = SpawnManager::CreateObject(ReturnGoodsPoint::kBaseId, node().Parent(), pos());
  if (!point) return;
  point.obj->Require<ReturnGoodsPoint>().SetData(*this);
  IDrawer::Main()->PutInBagBan(*this, stuffData().belongTitle);
}

}  // namespace tt
