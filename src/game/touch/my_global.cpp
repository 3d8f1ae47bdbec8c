/*
 * Holds the state of the place being played and answers questions about it through static methods
 * on one shared instance. Events drive it: SetActiveRoom takes over the markers of a new place and
 * forgets the old ground line, while OnCreatObj and OnCollectObj add to and take from the lists of
 * what is in play. The markers feed Ends, which Fit_InScene uses to keep a dropped thing inside.
 * The clothes lookups stand apart and work from the config table.
 */
#include "game/touch/my_global.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/config/look_configs.h"
#include "game/core/dont_destory.h"
#include "game/core/events/event_manager.h"
#include "game/core/save/chara_look.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/goods.h"
#include "game/touch/drag_hit_tar.h"
#include "game/touch/ground_line.h"
#include "game/touch/move_cam.h"
#include "game/touch/my_global_light.h"
#include "game/touch/scene_property.h"
#include "game/touch/touch_frame.h"
#include "game/vessels/chara_inside_vessel.h"

namespace tt {

DEFINE_TYPE(MyGlobal);

namespace {

constexpr int kAccessoriesAtlasId = 4013;

template <class T>
void AddOnce(std::vector<Ref<T>>& list, const Ref<T>& item) {
  // A drag target that lies below two reported objects is met twice but listed once.
  if (std::ranges::count(list, item) == 0) list.push_back(item);
}

/// Also drops whatever has gone without a word.
template <class T>
void Remove(std::vector<Ref<T>>& list, const Ref<T>& item) {
  std::erase_if(list, [&](const Ref<T>& each) { return !each || each == item; });
}

// `field` picks the column to compare, so one search serves both directions between floor picture
// and skin. The part must match as well, and no match gives null.
const HangUpClothesConfigModel* FindClothes(ClothesPartType part, std::string HangUpClothesConfigModel::*field,
                                            std::string_view name) {
  return ConfigManager::GetConfigModels<HangUpClothesConfigModel>().Find(
      [&](const HangUpClothesConfigModel& row) { return row.partType == part && row.*field == name; });
}

}  // namespace

void MyGlobal::OnCreate() {
  ActivePlace::Get().host = this;
  // With None here, the place type already in ActivePlace stays. nextRoomName is set too because
  // MyGlobalLight::OnPlaceBuilt looks up the place's daylight by it.
  if (activeRoomType_ != RoomNameType::None) {
    SetActiveRoomType(activeRoomType_);
    DontDestory::Instance().nextRoomName = activeRoomType_;
  }
  EventManager::Register(EventID::SetActiveRoom, this, &MyGlobal::SetActiveRoom);
  EventManager::Register(EventID::OnCreatObj, this, &MyGlobal::OnCreatObj);
  EventManager::Register(EventID::OnCollectObj, this, &MyGlobal::OnCollectObj);
  EventManager::Register(EventID::DoneLoading, this,
                         [this](const Args& args) { arrival.DoneLoading(args.Get<RoomNameType>(0)); });
}

void MyGlobal::Start() {
  // These must be listening before the first place is built.
  TouchFrame::Instance();
  MoveCam::Instance();
  MyGlobalLight::Instance();

  const Ref<Camera> camera = SceneProperty::MainCam();
  const Ref<AudioListenerCtrl> ear = AudioManager::Instance().listenerCtrl;
  if (!camera || !ear) return;
  ear->node().SetParent(camera->node());
  // As a child it follows the camera, but it sits at depth 0 instead of the camera's own depth.
  ear->node().SetPosition({Vec2(camera->node().Position()), 0});
}

void MyGlobal::ReleaseFingers() { TouchFrame::ForceUpAllFinger(); }

// The place

void MyGlobal::SetActiveRoom(const Args& args) {
  const Ref<Node> root = args.Get<GoData>(0).obj;
  ActivePlace::Get().root = root;
  leftRange = root->Find("Left");
  rightDownRange = root->Find("Right");
  centerPoint = root->Find("CenterPoint");
  // Cleared so that groundLine() searches the new place; this also ends a choice made with
  // SetGroundLine.
  knownGroundLine = nullptr;
}

std::optional<PlaceEnds> MyGlobal::Ends() {
  const MyGlobal& self = Instance();
  if (!self.leftRange || !self.rightDownRange) return {};
  const Vec3 right = self.rightDownRange->Position();
  // The "Right" marker serves twice: its x is the right end and its y the lowest ground.
  return PlaceEnds{self.leftRange->Position().x, right.x, right.y};
}

Ref<IGroundLine> MyGlobal::groundLine() {
  // A reference to the cache, so what the search below finds is kept for later calls. Finding
  // nothing leaves it empty, and the next call searches again.
  Ref<IGroundLine>& line = Instance().knownGroundLine;
  const Ref<Node> place = activeRoom_Tf();
  if (line || !place) return line;
  line = place->GetBelow<IGroundLine>();
  if (line) return line;
  if (const Ref<Node> named = place->FindDeep(kGroundLineName)) line = named->GetOrAdd<MyGroundLine>();
  return line;
}

Vec2 MyGlobal::Fit_InScene(ITouchItem& touchItem, Vec2 dropPos) {
  const std::optional<PlaceEnds> ends = Ends();
  if (!ends) return dropPos;
  const Ref<Collider> collider = touchItem.this_Coll2D();
  // The limit is the floor or the bottom of the view, whichever is lower. With the floor at -4 and
  // the view reaching down to -5, a drop at -7 lands at -5.
  const float lowest = std::min(ends->lowestGround, SceneProperty::MainCam()->View().min.y);
  // Without a collider the half width is 0. Between ends at -10 and 10, a half width of 2 turns x
  // = 11 into 8.
  return {ends->Fit(dropPos.x, collider ? collider->Bounds().Extents().x : 0), std::max(dropPos.y, lowest)};
}

Vec2 MyGlobal::Fit_InScreen_(Collider& coll2D, Vec2 dropPos) {
  constexpr float kAboveBottom = 0.2f;
  const Rect view = SceneProperty::MainCam()->View();
  const float halfWidth = coll2D.Bounds().Extents().x;
  // Only a point below the view is raised: with the bottom at -5, y = -6 becomes -4.8, while -4.9
  // stays. The top is not checked.
  return {Clamp(dropPos.x, view.min.x + halfWidth, view.max.x - halfWidth),
          dropPos.y < view.min.y ? view.min.y + kAboveBottom : dropPos.y};
}

bool MyGlobal::MoveY(bool positive, float endPosY, float duration, float delay) {
  if (positive && !MoveCam::Instance().canUse) return false;
  Tween& move = Instance().camMoveYTween;
  // Finishes a running move first, because the new end is counted from the present height. If a
  // rise of 3 from 0 is turned back halfway by -3, the view jumps to 3 and returns to 0 rather
  // than ending at -1.5.
  move.Complete();

  const Ref<Node> path = MoveCam::Instance().camPath_Tf();
  Ref<Node>& lifted = Instance().camMoveYTarget;
  // Coming back prefers the node that set out, if it still exists. Otherwise the camera path is
  // moved, and without a path the camera itself.
  const Ref<Node> chosen = !positive && lifted ? lifted : path ? path : Ref<Node>(&SceneProperty::MainCam()->node());
  lifted = positive ? chosen : Ref<Node>();
  Node& moved = *chosen;
  // `endPosY` is an offset, not a height, and its sign gives the direction; `positive` does not.
  move = Tweens::MoveY(moved, moved.Position().y + endPosY, duration)
             .SetEase(positive ? Ease::InQuad : Ease::OutQuart)
             .SetDelay(delay)
             .OnUpdate(&Instance(), [] { MoveCam::Instance().PlaceAtX(SceneProperty::camPos().x); });
  return true;
}

void MyGlobal::WaitRebuild(Goods& tarGoods) { WaitRebuild(tarGoods.saveEntity().id()); }
void MyGlobal::WaitRebuild(Id waitRebuildId) { SpawnManager::AddReData(waitRebuildId, false); }

// What is in play

void MyGlobal::OnCreatObj(const Args& args) {
  const GoData made = args.Get<GoData>(0);
  // The tests are independent, so one object can enter several lists. Neither this handler nor
  // OnCollectObj touches allChara.
  if (const auto owner = made.entityBase.As<ICharaInsideVesselPar>()) {
    AddOnce(charaInsideVesselPars, owner);
    for (const auto& [kind, slots] : owner->childCharaVesselDic) {
      for (const Ref<CharaInsideVessel>& slot : slots) AddOnce(AllCharaVesselDic[kind], slot);
    }
  }
  if (const auto goods = made.entityBase.As<Goods>(); goods && goods->IsFood()) AddOnce(AllFoods, goods);
  for (const Ref<IDragHitTar>& target : made.obj->GetAllBelow<IDragHitTar>(Search::All))
    AddOnce(AllDragHitTars, target);
}

void MyGlobal::OnCollectObj(const Args& args) {
  const GoData gone = args.Get<GoData>(0);
  if (const auto owner = gone.entityBase.As<ICharaInsideVesselPar>()) {
    Remove(charaInsideVesselPars, owner);
    for (const auto& [kind, slots] : owner->childCharaVesselDic) {
      for (const Ref<CharaInsideVessel>& slot : slots) Remove(AllCharaVesselDic[kind], slot);
    }
    // Removing the last slot leaves an empty list, and indexing an unknown kind above creates one.
    // Both go here, so that a kind without slots has no entry.
    std::erase_if(AllCharaVesselDic, [](const auto& entry) { return entry.second.empty(); });
  }
  // No IsFood test is needed, since removing something unlisted takes nothing else that is still
  // alive.
  if (const auto goods = gone.entityBase.As<Goods>()) Remove(AllFoods, goods);
  for (const Ref<IDragHitTar>& target : gone.obj->GetAllBelow<IDragHitTar>(Search::All)) Remove(AllDragHitTars, target);
}

// Clothes

std::string MyGlobal::FindSkinNameByPicName(ClothesPartType partType, std::string_view imgName) {
  const auto* row = FindClothes(partType, &HangUpClothesConfigModel::floorSprName, imgName);
  return row ? row->skinName : "";
}

const HangUpClothesConfigModel* MyGlobal::FindClothConfigWithSkinName(ClothesPartType partType,
                                                                      std::string_view skinName) {
  return FindClothes(partType, &HangUpClothesConfigModel::skinName, skinName);
}

std::string MyGlobal::FindFloorSprNameBySkin(ClothesPartType partType, std::string_view skinName) {
  const auto* row = FindClothConfigWithSkinName(partType, skinName);
  return row ? row->floorSprName : "";
}

// The skin must be listed in the table under the same part it is worn on; a matching name under
// another part does not count.
bool MyGlobal::IsMermaidTail(const CharaLook& curCharaData) {
  for (const auto& [part, skin] : curCharaData.SkinDict) {
    const bool coversLegs = part == ClothesPartType::suit || part == ClothesPartType::pants;
    // The table holds dresses and trousers too; a tail is in one of the folders "yuxiayi" and "yulianyi".
    if (coversLegs && skin.starts_with("yu") && FindClothConfigWithSkinName(part, skin)) return true;
  }
  return false;
}

std::shared_ptr<SpriteAtlas> MyGlobal::peishi_sprAtlas() {
  std::shared_ptr<SpriteAtlas>& atlas = Instance().accessories;
  // Loaded at the first request and then kept. If nothing could be loaded, the next request tries
  // again.
  if (atlas) return atlas;
  if (const ConfigModel* row = ConfigManager::GetConfigModelItem(kAccessoriesAtlasId)) {
    atlas = Assets::Load<SpriteAtlas>(row->loadPath);
  }
  return atlas;
}

}  // namespace tt
