#include "game/decoration/furniture_sites.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/core/events/event_manager.h"
#include "game/decoration/furn_room.h"
#include "game/decoration/furniture_fit.h"
#include "game/decoration/furniture_vessels.h"
#include "game/touch/my_global.h"

namespace tt {

DEFINE_TYPE(Furniture_InGround);
DEFINE_TYPE(Furniture_OnGround);
DEFINE_TYPE(Furniture_FrontWall);
DEFINE_TYPE(Furniture_Window);
DEFINE_TYPE(Furniture_Ceiling);
DEFINE_TYPE(Furniture_CeilingGround);
DEFINE_TYPE(Furniture_GeDuan);

namespace {

// Small enough to find only the vessels under the footprint's middle.
constexpr float kWallProbe = 0.01f;

bool HoldsBothCorners(const Vessel& vessel, const FurnBox& box) {
  std::vector<Vec2> outline;
  for (int i = 0; i < vessel.pointCount && i < vessel.node().ChildCount(); ++i) {
    outline.emplace_back(vessel.node().Child(i).Position());
  }
  return FurnFit::IsInPolygon(outline, {box.MinX(), box.MinY()}) &&
         FurnFit::IsInPolygon(outline, {box.MaxX(), box.MaxY()});
}

}  // namespace

namespace {

bool SecondWordBegins(FurnitureType kind, std::string_view start) {
  const std::string name(EnumName(kind));
  const size_t first = name.find('_');
  return first != std::string::npos && name.compare(first + 1, start.size(), start) == 0;
}

}  // namespace

bool IsStairsKind(FurnitureType kind) { return SecondWordBegins(kind, "louti"); }

bool IsPartitionKind(FurnitureType kind) { return SecondWordBegins(kind, "geduan"); }

bool Furniture_Window::IsDoorwayPartition() const { return IsPartitionKind(furnitureType); }

void Furniture_Window::FollowFinger() {
  if (!IsDoorwayPartition()) return Base::FollowFinger();
  // However low the finger goes, its foot stays at the foot of the walls, so that it is always over a wall or an
  // opening. (A taller house measures this from a height of its own; ours is the drop line, where the walls meet the
  // floor.)
  const Ref<FurnRoomBase> room = Room();
  const float s = std::abs(node().LocalScale().x);
  const Vec2 wanted = Vec2(touchPos_W) + offset * s;
  const float lowest = room ? room->DropLineY() : wanted.y;
  SetPos({wanted.x, std::max(wanted.y, lowest), MyGlobal::ondragZPos});
}

void Furniture_InGround::Init_DoneData() {
  Base::Init_DoneData();
  // Saves made while a moved rug was sorted as a standing piece keep it drawn over whoever stands on it.
  if (parentVessel && parentVessel->node().Get<FurnVessel_Ground>()) SetThisSortingOrder(kLaidOrder);
}

bool Furniture_OnGround::IsStairs() const { return CanLouTiMinY && IsStairsKind(furnitureType); }

float Furniture_OnGround::LowestStairY() const {
  // Our rooms have one storey: where a staircase in a taller house reaches the storey above, ours reaches the ceiling,
  // and so the floor above it.
  const Ref<FurnRoomBase> room = Room();
  const float ceiling = room ? room->CeilingY() : FurnRoomBase::kDefaultTopY;
  const Ref<Collider> picture = node().Get<Collider>();
  const float height = picture ? picture->Bounds().max.y - pos().y : 0;
  return ceiling - height;
}

void Furniture_OnGround::FollowFinger() {
  if (!IsStairs()) return Base::FollowFinger();
  const float s = std::abs(node().LocalScale().x);
  const Vec2 wanted = Vec2(touchPos_W) + offset * s;
  SetPos({wanted.x, std::max(wanted.y, LowestStairY()), MyGlobal::ondragZPos});
}

void Furniture_OnGround::InitAll() {
  Base::InitAll();
  if (groundSpace_Coll2D) ground_Vessel = groundSpace_Coll2D->node().Get<OnGroundFurniture_GroundVessel>();
  onInVessel.Add(
      this, [this](Vessel& vessel) { EnableOwnVessels(static_cast<bool>(vessel.node().Get<FurnVessel_Ground>())); });
  onOutVessel.Add(this, [this](Vessel&) { EnableOwnVessels(false); });
}

void Furniture_OnGround::Init_DoneData() {
  Base::Init_DoneData();
  if (siteType == FurnitureSiteType::toy) {
    siteType = FurnitureSiteType::OnGround;
    // Listed once, under the site it now has.
    if (const Ref<FurnRoomBase> room = Room()) room->List(*this, siteType);
  }
  EnableOwnVessels(parentVessel && parentVessel->node().Get<FurnVessel_Ground>());
}

void Furniture_OnGround::EnableOwnVessels(bool enable) {
  if (enable) {
    for (const Ref<Vessel>& vessel : std::exchange(switchedOff, {})) {
      if (vessel) vessel->SetVesselCanUse(true);
    }
    return;
  }
  for (const Ref<Vessel>& vessel : node().GetAllBelow<Vessel>(Search::All)) {
    if (vessel->node().GetAbove<Goods>().get() != this || !vessel->canUseVessel) continue;
    vessel->SetVesselCanUse(false);
    switchedOff.push_back(vessel);
  }
}

void Furniture_FrontWall::HitVessel(Vec2 /*rayOrigin*/) {
  const FurnBox box = groundSpaceBounds();
  const Vec2 origin = MyGlobal::Fit_InScene(*this, Vec2(box.center));
  std::vector<Ref<Vessel>> candidates;
  for (const RayHit& hit : Physics::RaycastAll(origin, Physics::kDown, kWallProbe)) {
    const Ref<Vessel> vessel = hit.node().Get<Vessel>();
    if (vessel && dynamic_cast<IFurnitureVessel*>(vessel.get()) && vessel->CanInVessel(*this)) {
      candidates.push_back(vessel);
    }
  }
  if (candidates.empty()) return Float();
  std::ranges::stable_sort(candidates, {}, [](const Ref<Vessel>& vessel) { return vessel->pos().z; });
  const auto whole = std::ranges::find_if(candidates, [&](const Ref<Vessel>& v) { return HoldsBothCorners(*v, box); });
  const Ref<Vessel> chosen = whole != candidates.end() ? *whole : candidates.front();
  chosen->InVessel(*this, pos());
}

void Furniture_Ceiling::InitAll() {
  Base::InitAll();
  EventManager::Register(EventID::ScaleSlider, this, &Furniture_Ceiling::ResetPosY);
}

void Furniture_Ceiling::OnDele() {
  EventManager::UnRegister(EventID::ScaleSlider, this);
  Base::OnDele();
}

void Furniture_Ceiling::Init_DoneData() {
  Base::Init_DoneData();
  upPoint = node().Find("UpPoint");
  downPoint = node().Find("DownPoint");
  // Hung by the room's first furniture or by a save, it hangs in front of the walls, as one that a finger has moved.
  if (const Ref<FurnRoomBase> room = Room()) node().SetParent(room->CeilingParent());
}

std::pair<float, float> Furniture_Ceiling::Band() const {
  const float up = upPoint ? upPoint->LocalPosition().y : 0;
  const float down = downPoint ? downPoint->LocalPosition().y : 0;
  return {kCeilingY - up, kCeilingY - down};
}

float Furniture_Ceiling::HeightFor(float wanted) const {
  const auto [low, high] = Band();
  const float y = std::clamp(wanted, low, std::max(low, high));
  if (CanStatic && upPoint) {
    // In our units: its top, the UpPoint, at the room's ceiling, which comes down with the room as the zoom shrinks it.
    const Ref<FurnRoomBase> room = Room();
    return (room ? room->CeilingY() : FurnRoomBase::kDefaultTopY) - (upPoint->Position().y - pos().y);
  }
  return std::max(y, kLowestY);
}

void Furniture_Ceiling::ResetPosY() {
  // A finger holding it keeps it there already.
  if (CanStatic && !HasFinger()) SetPos({pos().x, HeightFor(pos().y), pos().z});
}

void Furniture_Ceiling::TouchDown() {
  Base::TouchDown();
  SetThisSortingOrder(0);
  if (const Ref<FurnRoomBase> room = Room()) node().SetParent(room->CeilingParent());
}

void Furniture_Ceiling::LeaveDelTool() {
  if (!isReadyDel) return;
  Base::LeaveDelTool();
  SetThisSortingOrder(0);
  if (const Ref<FurnRoomBase> room = Room()) node().SetParent(room->CeilingParent());
}

void Furniture_Ceiling::FollowFinger() {
  const float s = std::abs(node().LocalScale().x);
  const Vec2 wanted = Vec2(touchPos_W) + offset * s;
  SetPos({wanted.x, HeightFor(wanted.y), MyGlobal::ondragZPos});
}

void Furniture_CeilingGround::FollowFinger() {
  const float s = std::abs(node().LocalScale().x);
  const Vec2 wanted = Vec2(touchPos_W) + offset * s;
  const auto [low, high] = Band();
  const float y = std::max(kLowestY, std::clamp(wanted.y, low, std::max(low, high)));
  const Ref<FurnRoomBase> room = Room();
  const float floorTop = room ? std::max(-kCeilingY, room->groundTopY) : -kCeilingY;
  SetPos({wanted.x, y, std::clamp(wanted.y - heightOffsed, -kCeilingY, floorTop)});
}

void Furniture_Ceiling::HitVessel() {
  HideDelTool();
  // Made by a tap on the board, it comes in where the tap drops it: one of a fixed height goes up to the ceiling.
  if (CanStatic) SetPos({pos().x, HeightFor(pos().y), pos().z});
  const FurnBox box = groundSpaceBounds();
  if (const Ref<FurnRoomBase> room = Room()) room->List(*this, FurnitureSiteType::Ceiling);
  Settle(box);
  endlocalPos = node().LocalPosition();
}

}  // namespace tt
