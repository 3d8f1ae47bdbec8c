#include "game/decoration/furniture.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/core/events/event_manager.h"
#include "game/core/save/save_manager.h"
#include "game/decoration/furn_room.h"
#include "game/decoration/furniture_global.h"
#include "game/decoration/furniture_outline.h"
#include "game/decoration/furniture_vessels.h"
#include "game/goods/bag_ban_goods.h"
#include "game/goods/drawer.h"
#include "game/touch/my_global.h"

namespace tt {

DEFINE_TYPE(FurnitureSaveData);
DEFINE_TYPE(Furniture);

namespace {

const Color kHeldTint{1, 0.85f, 0.2f, 1};
const Color kFloatingTint{1, 0.25f, 0.3f, 1};
// The red fades to this and back while the piece floats.
const Color kFloatingFaint{1, 0.25f, 0.3f, 0.3f};
const Color kRestingTint{1, 1, 1, 1};
constexpr float kPulseSeconds = 0.45f;
// Where whoever was on a deleted piece waits, out of sight, for the drawer to take her.
constexpr float kOutOfSightY = -20;

Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

BagBanTitleType DrawerTabOf(Goods& goods) {
  if (const Ref<BagBanGoods> stuff = goods.node().Get<BagBanGoods>()) return stuff->stuffData().belongTitle;
  return BagBanTitleType::chara;
}

}  // namespace

void Furniture::SaveTo(FurnitureSaveData& data) const {
  // Where it is going, should a slide into place still be on its way.
  data.lPos = endlocalPos;
  data.scaleX = node().LocalScale().x;
  data.order = ThisSortingOrder();
  data.furnSaveData = GetFurnitureData();
  data.jiu = NewFurn;
  // First-visit records keep no parts' state: the props start as authored, and have their first run at the visit.
  if (!SaveManager::isSaveInitData) parts.Capture(data.partDatas, data.partPaths);
}

void Furniture::LoadFrom(const FurnitureSaveData& data) {
  node().SetLocalPosition(data.lPos);
  endlocalPos = data.lPos;
  SetThisSortingOrder(data.order);
  // A record read from one of another kind may lack the furniture data: the template's type and site then stand.
  if (data.furnSaveData) SetFurnitureData(*data.furnSaveData);
  NewFurn = data.jiu;
  Vec3 scale = node().LocalScale();
  scale.x = data.scaleX;
  node().SetLocalScale(scale);
  std::vector<SaveDataPtr> records = data.partDatas;
  std::vector<std::string> paths = data.partPaths;
  parts.Adopt(records, paths);
  parts.Restore(records);
}

void Furniture::InitAll() {
  Base::InitAll();
  if (const Ref<Node> ground = node().Find("GroundColl")) groundSpace_Coll2D = ground->Get<Collider>();
  // Without a footprint of its own, the whole picture stands for it.
  if (!groundSpace_Coll2D) groundSpace_Coll2D = this_Coll2D();
  if (groundSpace_Coll2D) {
    const float scaleY = std::abs(node().WorldScale().y);
    const Vec2 center = groundSpace_Coll2D->Bounds().Center();
    offsetBoundsCenter = (pos() - Vec3(center, pos().z)) / (scaleY > 0 ? scaleY : 1);
  }
  parts.Find(*this, {});
  EventManager::Register(EventID::ToggleFurnPanel, this, &Furniture::OnToggleFurnPanel);
  // A tap lifts nothing, but chooses the piece all the same: the flip button comes to it.
  onTouchClick.Add(this, [this] {
    if (FurnitureGlobal::Instance().IsEditing()) FurnitureGlobal::Instance().onTouchFurniture(*this);
  });
}

void Furniture::InitCycle() {
  Base::InitCycle();
  parts.ForEach(&IEntityBase::InitCycle);
}

void Furniture::Init_FirstRun() {
  Base::Init_FirstRun();
  parts.ForEach(&IEntityBase::Init_FirstRun);
}

void Furniture::InitInVessel() {
  Base::InitInVessel();
  parts.ForEach(&IEntityBase::InitInVessel);
}

void Furniture::OnCollect() {
  parts.ForEach(&IEntityBase::OnCollect);
  Base::OnCollect();
}

void Furniture::Init_DoneData() {
  Base::Init_DoneData();
  parts.ForEach(&IEntityBase::Init_DoneData);
  endBounds = groundSpaceBounds();
  if (const Ref<FurnRoomBase> room = Room()) room->List(*this, siteType);
  FurnitureGlobal::Instance().IsEditing() ? StartPutFurniture() : FinishedPutFurniture();
}

void Furniture::OnDele() {
  EventManager::UnRegister(EventID::ToggleFurnPanel, this);
  if (border) border->node().Destroy();
  if (const Ref<FurnRoomBase> room = Room()) room->Unlist(*this);
  Base::OnDele();
}

Ref<FurnRoomBase> Furniture::Room() const { return FurnRoomBase::Instance(); }

FurnBox Furniture::groundSpaceBounds() const {
  if (!groundSpace_Coll2D) return {Vec3(Vec2(pos()), 0), Vec3(0)};
  // The height's scale serves all three axes, so that a mirrored piece keeps its footprint where it was.
  const float scaleY = std::abs(node().WorldScale().y);
  const Vec3 center = pos() - offsetBoundsCenter * scaleY;
  return {center, Vec3(groundSpace_Coll2D->Bounds().Extents(), 0)};
}

void Furniture::OnToggleFurnPanel(const Args& args) {
  if (!node().ActiveInHierarchy()) return;
  args.Get<bool>(0) ? StartPutFurniture() : FinishedPutFurniture();
}

void Furniture::StartPutFurniture() {
  if (const Ref<Collider> collider = this_Coll2D()) collider->SetEnabled(true);
  canMove = canClick = true;
  SetCanTouch(true);
  ShowOutline(Room() && Room()->IsFloating(*this) ? kFloatingTint : kRestingTint);
}

void Furniture::FinishedPutFurniture() {
  // Outside decorating a touch on it goes through, to what stands on it or to the view.
  if (const Ref<Collider> collider = this_Coll2D()) collider->SetEnabled(false);
  canMove = canClick = false;
  SetCanTouch(false);
  pulse.Kill();
  ShowOutline(std::nullopt);
}

void Furniture::ShowOutline(std::optional<Color> color) {
  const bool wasShown = border && border->node().ActiveSelf();
  if (!color) {
    if (border) border->node().SetActive(false);
    if (wasShown) onHideBorder();
    return;
  }
  CreateBorder();
  if (!border) return;
  border->color = *color;
  border->node().SetActive(true);
  if (!wasShown) onShowBorder();
  if (const Ref<FurnitureRing> follower = border->node().Get<FurnitureRing>()) {
    follower->Raise(*color == kHeldTint);
    follower->LateUpdate();
  }
}

void Furniture::CreateBorder() {
  if (border) return;
  const Ref<Node> room = MyGlobal::activeRoom_Tf();
  const SpritePtr ring = room ? FurnitureOutlines::Instance().For(furnitureType, node()) : nullptr;
  if (!ring) return;
  // Named after its piece, which it stands beside rather than under.
  Node& shown = Node::Create(node().Name() + "Ring", room);
  auto& renderer = shown.Add<SpriteRenderer>();
  renderer.sprite = ring;
  // It says what she can do, so it stays as bright at night.
  renderer.lit = false;
  FurnitureRing& follower = shown.Add<FurnitureRing>();
  follower.piece = node();
  follower.Raise(false);
  follower.LateUpdate();
  border = renderer;
}

FurnSaveData Furniture::GetFurnitureData() const {
  const FurnBox now = groundSpaceBounds();
  return {furnitureType, siteType, {now.center, now.half * 2.f}};
}

void Furniture::SetFurnitureData(const FurnSaveData& data) {
  furnitureType = data.furnitureType;
  siteType = data.siteType;
}

void Furniture::TouchDown() {
  // Held where the finger took it: a piece of furniture does not jump to ride beside the finger as a toy does.
  const float scale = std::abs(node().LocalScale().x);
  offset = (Vec2(pos()) - Vec2(startTouchPos_W)) / (scale > 0 ? scale : 1);
  Base::TouchDown();
  // A piece of furniture is not lifted larger as a toy is: it would seem to change size under the finger.
  scaleTween.Kill();
  pulse.Kill();
  ShowOutline(kHeldTint);
  if (FurnitureGlobal::Instance().IsEditing()) FurnitureGlobal::Instance().onTouchFurniture(*this);
  if (const Ref<FurnRoomBase> room = Room()) {
    room->Unlist(*this);
    room->RemoveFloating(*this);
    if (std::ranges::find(room->dragedFurnitures, Ref<Furniture>(this)) == room->dragedFurnitures.end()) {
      room->dragedFurnitures.push_back(*this);
    }
  }
}

void Furniture::TouchUp() {
  if (const Ref<FurnRoomBase> room = Room()) std::erase(room->dragedFurnitures, Ref<Furniture>(this));
  if (std::exchange(CloseFurnBanshi, false)) FurnitureGlobal::Instance().onReleaseFromBoard();
  if (isReadyDel) {
    onDelFurniture();
    ResetFurnitureChara();
    return Base::TouchUp();
  }
  HideDelTool();
  SetThisSortingLayer(SortingLayer::Default);
  SetThisSortingOrder(0);
  HitVessel();
}

void Furniture::HitVessel() {
  const FurnBox box = groundSpaceBounds();
  HitVessel(Vec2(box.center.x, box.MaxY()));
}

void Furniture::HitVessel(Vec2 rayOrigin) {
  const Ref<FurnRoomBase> room = Room();
  if (!room) return Goods::HitVessel(rayOrigin);
  if (groundSpaceBounds().MinY() > room->DropLineY()) return Float();
  const Vec2 origin = MyGlobal::Fit_InScene(*this, rayOrigin);
  for (const RayHit& hit : Physics::RaycastAll(origin, Physics::kDown)) {
    const Ref<Vessel> vessel = hit.node().Get<Vessel>();
    if (!vessel || !dynamic_cast<IFurnitureVessel*>(vessel.get()) || !vessel->CanInVessel(*this)) continue;
    return vessel->InVessel(*this, pos());
  }
  Float();
}

void Furniture::Float() {
  OutVessel(true);
  node().SetParent(MyGlobal::activeRoom_Tf());
  SetPos({Vec2(pos()), MyGlobal::ondragZPos});
  if (const Ref<FurnRoomBase> room = Room()) {
    room->Unlist(*this);
    room->AddFloating(*this);
  }
  ShowOutline(kFloatingTint);
  pulse.Kill();
  pulse = Tweens::Between(*this, 0, 1, kPulseSeconds, [this](float t) {
            ShowOutline(Mix(kFloatingTint, kFloatingFaint, t));
          }).SetLoops(-1, LoopType::Yoyo);
}

void Furniture::Settle(FurnBox footprint) {
  endBounds = footprint;
  pulse.Kill();
  ShowOutline(kRestingTint);
  if (const Ref<FurnRoomBase> room = Room()) room->RemoveFloating(*this);
}

void Furniture::ResetFurnitureChara() {
  const Ref<IDrawer> drawer = IDrawer::Main();
  for (const Ref<Goods>& goods : node().GetAllBelow<Goods>(Search::All)) {
    if (goods.get() == this || !goods->IsCharacter()) continue;
    goods->OutVessel(true);
    goods->node().SetActive(true);
    goods->SetPos({goods->pos().x, kOutOfSightY, goods->pos().z});
    if (drawer) drawer->PutInBagBan(*goods, DrawerTabOf(*goods));
  }
}

}  // namespace tt
