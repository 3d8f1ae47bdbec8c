#include "game/decoration/furn_room.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "game/core/events/event_manager.h"
#include "game/core/save/save_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/decoration/furniture.h"
#include "game/decoration/furniture_global.h"
#include "game/decoration/furniture_vessels.h"
#include "game/touch/my_global.h"
#include "game/touch/scene_property.h"

namespace tt {

DEFINE_TYPE(banshiSaveData);
DEFINE_TYPE(FurnRoomBase);

namespace {

constexpr int kCeilingOrder = 5;

}  // namespace

Ref<FurnRoomBase> FurnRoomBase::Instance() { return RoomBase::GetInstance<FurnRoomBase>(); }

std::vector<FurnBox> FurnRoomBase::Obstacles(FurnitureSiteType site) {
  std::vector<FurnBox> boxes;
  const Ref<FurnRoomBase> room = Instance();
  if (!room) return boxes;
  for (const Ref<Furniture>& piece : room->Listed(site)) {
    if (piece) boxes.push_back(piece->endBounds);
  }
  if (const auto* fixed = room->placeholderDic.Find(site)) {
    for (const Ref<Collider>& collider : *fixed) {
      if (!collider) continue;
      const Rect box = collider->Bounds();
      boxes.push_back({Vec3(box.Center(), 0), Vec3(box.Extents(), 0)});
    }
  }
  return boxes;
}

void FurnRoomBase::SaveTo(banshiSaveData& data) const {
  data.furnTiTle = furnTiTle;
  data.sceneTitle = sceneTitle;
  data.ResetPosZ = ResetPosZ;
}

void FurnRoomBase::LoadFrom(const banshiSaveData& data) {
  furnTiTle = data.furnTiTle;
  sceneTitle = data.sceneTitle;
  ResetPosZ = data.ResetPosZ;
  // A room always comes back at its own size: a zoom that was left is not kept.
  node().SetLocalScale(Vec3(1));
}

void FurnRoomBase::InitAll() {
  Base::InitAll();
  canOnGround_Tf = node().Find("DropPoint");
  ceiling_Par = node().Find("Ceiling");
  if (!ceiling_Par) ceiling_Par = Node::Create("Ceiling", node());
  ceiling_Par->GetOrAdd<SortingGroup>().sortingOrder = kCeilingOrder;
  nowSceneType = MyGlobal::activeRoomType();
  EventManager::Register(EventID::ScaleSlider, this, &FurnRoomBase::KeepFloatingInReach);
  for (const Ref<FurnVessel_Ground>& floor : node().GetAllBelow<FurnVessel_Ground>()) {
    for (int i = 0; i < floor->pointCount && i < floor->node().ChildCount(); ++i) {
      groundTopY = std::max(groundTopY, node().ToLocal(floor->node().Child(i).Position()).y);
    }
  }
}

void FurnRoomBase::Init_DoneData() {
  Base::Init_DoneData();
  if (SaveManager::isSaveInitData) return;
  SetUpBoardState();
  for (const Ref<FurnVessel_Ground>& floor : node().GetAllBelow<FurnVessel_Ground>(Search::All)) {
    if (std::ranges::find(CharaVessel, floor) == CharaVessel.end()) CharaVessel.push_back(floor);
  }
  SettleFloorDepthsOnce();
}

void FurnRoomBase::SetUpBoardState() {
  const RoomNameType place = MyGlobal::activeRoomType();
  if (!sceneTitle) sceneTitle.emplace();
  if (const FurnSceneTiTle* kept = sceneTitle->furnSceneTiTle.Find(place)) furnTiTle = *kept;
  if (!furnTiTle) furnTiTle.emplace();
  if (!furnTiTle->FurnOptionPos.Find(FurnOptionType::furn_sofa))
    furnTiTle->FurnOptionPos[FurnOptionType::furn_sofa] = 0;
  if (!furnTiTle->FurnTitleList.Find(FurnTitleType::furniture)) {
    furnTiTle->FurnTitleList[FurnTitleType::furniture] = FurnOptionType::furn_sofa;
  }
  sceneTitle->furnSceneTiTle[place] = *furnTiTle;
}

void FurnRoomBase::SettleFloorDepthsOnce() {
  const RoomNameType place = MyGlobal::activeRoomType();
  if (ResetPosZ.Find(place)) return;
  for (const Ref<Goods>& goods : node().GetAllBelow<Goods>(Search::All)) {
    const Ref<Node> parent = goods->node().Parent();
    if (!parent || !parent->Get<FurnVessel_Ground>()) continue;
    Vec3 local = goods->node().LocalPosition();
    local.z = local.y;
    // Through the goods' own setter, so that the depth is where it comes to rest and is saved: the fix-up runs on the
    // first visit only, and a depth left out of the save would be lost on every later one.
    goods->SetLocalPos(local);
  }
  ResetPosZ[place] = true;
}

const std::vector<Ref<Furniture>>& FurnRoomBase::Listed(FurnitureSiteType site) { return Furnitures_InScene[site]; }

void FurnRoomBase::List(Furniture& piece, FurnitureSiteType site) {
  // One entry a piece: a piece listed under another site, as a toy becomes a standing piece, moves.
  Unlist(piece);
  Furnitures_InScene[site].push_back(piece);
}

void FurnRoomBase::Unlist(Furniture& piece) {
  for (auto& [site, pieces] : Furnitures_InScene) {
    std::erase_if(pieces, [&](const Ref<Furniture>& each) { return !each || each.get() == &piece; });
  }
}

bool FurnRoomBase::IsListed(const Furniture& piece) const {
  return std::ranges::any_of(Furnitures_InScene, [&](const auto& entry) {
    return std::ranges::any_of(entry.second, [&](const Ref<Furniture>& each) { return each.get() == &piece; });
  });
}

void FurnRoomBase::AddPlaceholder(FurnitureSiteType site, Collider& collider) {
  placeholderDic[site].push_back(collider);
}

void FurnRoomBase::AddFloating(Furniture& piece) {
  if (!IsFloating(piece)) floatFurnitures.push_back(piece);
  // One piece floats at a time: the one floating before goes. Outside decorating nothing may float at all.
  const size_t keep = FurnitureGlobal::Instance().IsEditing() ? kMaxFloating : 0;
  while (floatFurnitures.size() > keep) {
    const Ref<Furniture> oldest = floatFurnitures.front();
    floatFurnitures.erase(floatFurnitures.begin());
    if (oldest) TakeAway(*oldest);
  }
}

void FurnRoomBase::TakeAway(Furniture& piece) {
  // Not dropped first: a drop would place it, and a placed piece would stay listed after it had gone.
  Unlist(piece);
  std::erase(dragedFurnitures, Ref<Furniture>(&piece));
  piece.onDelFurniture();
  piece.ResetFurnitureChara();
  SpawnManager::MyDestory(Ref<IEntityBase>(&piece), true);
}

void FurnRoomBase::KeepFloatingInReach() {
  // A floating piece grows and shrinks with the room about the room's origin, so one let go on the sand under the
  // room zoomed out went down out of sight as the room grew back, where no finger could take it before decorating
  // ended and took it away. So it is held inside the view's height, and between the place's ends.
  constexpr float kMargin = 0.5f;
  const float middle = SceneProperty::camPos().y, half = SceneProperty::HalfScreenHeight_World();
  const std::optional<PlaceEnds> ends = MyGlobal::Ends();
  for (const Ref<Furniture>& piece : floatFurnitures) {
    if (!piece) continue;
    Vec3 at = piece->pos();
    at.y = std::clamp(at.y, middle - half + kMargin, std::max(middle - half + kMargin, middle + half - kMargin));
    if (ends) at.x = std::clamp(at.x, ends->left + kMargin, std::max(ends->left + kMargin, ends->right - kMargin));
    piece->SetPos(at);
  }
}

void FurnRoomBase::RemoveFloating(Furniture& piece) {
  std::erase_if(floatFurnitures, [&](const Ref<Furniture>& each) { return !each || each.get() == &piece; });
}

bool FurnRoomBase::IsFloating(const Furniture& piece) const {
  return std::ranges::any_of(floatFurnitures, [&](const Ref<Furniture>& each) { return each.get() == &piece; });
}

void FurnRoomBase::RemoveUnsettledPieces() {
  std::vector<Ref<Furniture>> going = dragedFurnitures;
  for (const Ref<Furniture>& piece : floatFurnitures) {
    if (std::ranges::find(going, piece) == going.end()) going.push_back(piece);
  }
  dragedFurnitures.clear();
  floatFurnitures.clear();
  for (const Ref<Furniture>& piece : going) {
    if (piece && !piece->node().IsDoomed()) TakeAway(*piece);
  }
}

int FurnRoomBase::PieceCount() const {
  std::vector<const Furniture*> counted;
  const auto count = [&](const Ref<Furniture>& piece) {
    if (piece && std::ranges::find(counted, piece.get()) == counted.end()) counted.push_back(piece.get());
  };
  for (const auto& [site, pieces] : Furnitures_InScene) std::ranges::for_each(pieces, count);
  std::ranges::for_each(dragedFurnitures, count);
  std::ranges::for_each(floatFurnitures, count);
  return static_cast<int>(counted.size());
}

void FurnRoomBase::SetEditing(bool editing) { FurnitureGlobal::Instance().SetEditing(editing); }

float FurnRoomBase::DropLineY() const { return canOnGround_Tf ? canOnGround_Tf->Position().y : 3.4e38f; }

float FurnRoomBase::CeilingY() const {
  // Measured in the room's own space, so that the ceiling comes down with the room when the zoom shrinks it.
  return node().ToWorld({0, MaxCamSize > 0 ? MaxCamSize : kDefaultTopY, 0}).y;
}

}  // namespace tt
