/*
 * Turns garments into pictures on a rack and back again. A garment that enters the hanger reaches
 * OnChildAdded, which copies its skin name to the rack and discards the object; pulling at the
 * picture spawns a new floor garment and empties the rack. The rack's skinName is the state they
 * share, and when it is empty the rack is free and cannot be touched or moved. Baby garments are
 * the exception and stay in the hanger as real children. The body slot only widens the area where
 * a garment can be dropped.
 */
#include "game/wardrobe/racks.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/characters/baby_clothes.h"
#include "game/characters/clothes_data_config.h"
#include "game/core/config/look_configs.h"
#include "game/core/enums/sound_type.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/my_const.h"
#include "game/core/util/my_extension.h"
#include "game/maker/make_chara_dont_destroy.h"
#include "game/touch/move_cam.h"
#include "game/touch/my_global.h"
#include "game/touch/touch_frame.h"
#include "game/wardrobe/floor_clothes.h"
#include "game/wardrobe/floor_wear.h"

namespace tt {

DEFINE_TYPE(WardrobeClothesChara_SaveData);
DEFINE_TYPE(WardrobeClothes_CharaLike);
DEFINE_TYPE(WardrobeClothes_CharaLike_WithHand);
DEFINE_TYPE(YijiaVessel);
DEFINE_TYPE(YijiaBodyVesel);

namespace {

// A finger that has gone further than either of these is pulling.
constexpr float kPullDistance = 0.1f;
constexpr float kPullPixels = 10;

/// Tops are small, and are shown a little larger.
constexpr float kTopScale = 1.2f;
constexpr Vec3 kBabyPantsSpot{0, -1.02f, 0}, kBabyTailSpot{0.27f, -1.31f, 0};

}  // namespace

// The rack

void WardrobeClothes_CharaLike::InitAll() {
  RestHere();
  clothesSR = FindChild<SpriteRenderer>(node(), "clothes");
  yijiaVessel = node().Require<YijiaVessel>();
  yijiaVessel->onChildAdded.Add(this, &WardrobeClothes_CharaLike::OnChildAdded);
  // Asked with the name of the moment, so an empty rack does not take the touch.
  decideCanTriggerTouch = [this](const TouchHits&) { return skinName.empty() ? nullptr : Ref<ITouchItem>(this); };
  EventManager::Register(EventID::deleteDiyClothesCallBack, this, &WardrobeClothes_CharaLike::DeleteDiyClothesCallBack);
}

void WardrobeClothes_CharaLike::SaveTo(WardrobeClothesChara_SaveData& data) const {
  const BoxCollider& box = node().Require<BoxCollider>();
  data.clothesName = skinName;
  data.offset = box.offset;
  data.size = box.size;
}

void WardrobeClothes_CharaLike::LoadFrom(const WardrobeClothesChara_SaveData& data) {
  BoxCollider& box = node().Require<BoxCollider>();
  // Only the name is set here. The picture follows when Init_DoneData passes that name to
  // ChangeClothes.
  skinName = data.clothesName;
  box.offset = data.offset;
  box.size = data.size;
}

void WardrobeClothes_CharaLike::ChangeClothes(std::string skin) {
  skinName = std::move(skin);
  canMove = !skinName.empty();
  // Cleared before any lookup, so the previous garment's picture cannot remain under a new name.
  clothesSR->sprite = nullptr;
  if (skinName.empty()) return;
  if (MakeCharaDontDestroy::IsDiy(skinName)) return ShowDiyClothes();

  const HangUpClothesConfigModel* row = FindHangUpClothes(skinName);
  if (row) return Hang(ClothesDataConfig::Instance().GetClothesSpr(row->yijiaSprName), row->yijiaPos, 1);
  Log::Error("没这个衣服配置表数据：{}", skinName);
  // An unknown skin empties the rack. The nested call stops at the test for an empty name, so it
  // goes no deeper.
  ChangeClothes("");
}

// A lost design empties the rack. A missing icon or row is only logged: without a row the picture
// hangs unshifted, and without an icon the fit is 1.
void WardrobeClothes_CharaLike::ShowDiyClothes() {
  if (MakeCharaDontDestroy::IsLostDiy(skinName)) {
    Log::Info("当前往衣架上放的DIY衣服信息有误：{}", skinName);
    return ChangeClothes("");
  }
  const DIYClothData design = MakeCharaDontDestroy::diyClothes->Get(skinName);
  if (design.SkinName.empty()) return Log::Error("WardrobeClothes_CharaLike获取DIY衣服信息失败：{}", skinName);
  if (!design.Icon) Log::Error("WardrobeClothes_CharaLike获取DIY展开衣服图片失败：{}", skinName);
  const HangUpClothesConfigModel* row = FindHangUpClothes(skinName.substr(0, skinName.find('_')));
  if (!row) Log::Error("WardrobeClothes_CharaLike没这个DIY衣服配置表数据：{}", skinName);
  // Within the plain model's own hanger picture, so that two hang side by side as the town's garments do.
  Hang(design.Icon, row ? row->yijiaPos : Vec2(0), DesignedGarmentFit(skinName, design.Icon));
}

void WardrobeClothes_CharaLike::Hang(SpritePtr sprite, Vec2 shift, float fit) {
  clothesSR->sprite = std::move(sprite);
  yijiaPos = shift;
  fitScale = fit;
  // Applies the present scale again, because the new fit changes the size shown and with it the
  // position.
  SetPictureScale(pictureScale);
}

// The two factors are kept apart so that either can change without losing the other: a scale of
// 1.2 and a fit of 0.5 show the picture at 0.6.
void WardrobeClothes_CharaLike::SetPictureScale(float scale) {
  pictureScale = scale;
  const float shown = scale * fitScale;
  clothesSR->node().SetLocalScale({shown, shown, 1});
  PlacePicture();
}

void WardrobeClothes_CharaLike::PlacePicture() {
  if (!clothesSR->sprite) return;
  // The top of the frame is scaled as the node is, so this has to run after each change of scale.
  // A top at (0, 2) shown at 0.5 counts as (0, 1); with the collar at (0, 3) and a shift of (0,
  // 0.1) the node goes to (0, 2.1), and the garment's top to 3.1.
  const Vec2 top = TopCenter(clothesSR->sprite->frame) * Vec2(clothesSR->node().LocalScale());
  clothesSR->node().SetLocalPosition({collar + yijiaPos - top, 0});
}

void WardrobeClothes_CharaLike::OnTouchDrag() {
  // Passing either limit is enough: 0.05 in the world but 12 pixels on the screen is already a
  // pull.
  if (skinName.empty() || (FingerTravel_W() <= kPullDistance && Travel() <= kPullPixels)) return;
  MoveCam::Instance().ForceTouchUp(false);
  CreatFloorClothes(skinName, fingerId);
}

// Takes the name by value because callers pass the rack's own skinName, which is emptied at the
// end.
void WardrobeClothes_CharaLike::CreatFloorClothes(std::string skin, int finger) {
  const Ref<FloorClothes> garment =
      SpawnManager::CreateObject(MyConst::floorClothesId, MyGlobal::activeRoom_Tf(), clothesSR->node().Position())
          .Get<FloorClothes>();
  // If nothing was spawned the rack keeps its picture, so the garment is not lost.
  if (!garment) return;
  garment->SetClothes(std::move(skin));
  if (finger < 0) {
    // With no finger, the hanger is noted as a vessel it has been in before it looks for a place
    // to land.
    garment->wasInVessels.push_back(yijiaVessel);
    garment->HitVessel(DropPoint());
  } else {
    // The new garment takes over the finger, and the rack then gives up its own touch, so one drag
    // carries on from the picture to the object.
    garment->GiveToFinger(finger);
    TouchFrame::RemoveTouchItem_Up(*this, true);
  }
  ChangeClothes("");
}

// The child "outEndPoint" counts only when it exists and the hanger's rule asks for it; otherwise
// the garment falls from the rack's own position.
Vec2 WardrobeClothes_CharaLike::DropPoint() {
  const SetFull rule = yijiaVessel->howDoWenSetFull;
  const Ref<Node> exit = node().Find("outEndPoint");
  return exit && (rule == SetFull::useOutEndPoint || rule == SetFull::outEndPointOtherBox) ? exit->Position() : pos();
}

void WardrobeClothes_CharaLike::OnChildAdded(Goods& inGoods) {
  const Ref<FloorClothes> garment = Ref(inGoods).As<FloorClothes>();
  // A baby's garment is no FloorClothes, so it remains a child of the hanger.
  if (!garment) return;
  garment->DropPile(yijiaVessel);
  if (garment->skinName.empty()) return;
  // The old garment has to come down before ChangeClothes overwrites its name, or it would vanish.
  if (!skinName.empty()) CreatFloorClothes(skinName, fingerId);
  ChangeClothes(garment->skinName);
  PlaySound(SoundType::clink);
  // Comes last, since the name is read from the garment until then. From here on the picture
  // stands for it.
  garment->InTrash();
}

void WardrobeClothes_CharaLike::DeleteDiyClothesCallBack(const Args& args) {
  if (skinName == args.Get<std::string>(0)) ChangeClothes("");
}

void WardrobeClothes_CharaLike_WithHand::InitAll() {
  Base::InitAll();
  ListSlots();
}

// The hanger

void YijiaVessel::InitAll() {
  Base::InitAll();
  wardrobeClothes = node().Require<WardrobeClothes_CharaLike>();
  EventManager::Register(EventID::CloseLoading, this, &YijiaVessel::CloseLoading);
}

bool YijiaVessel::CanInVessel(Goods& goods) {
  return (Ref(goods).Is<FloorClothes>() || Ref(goods).Is<BabyCloth>()) && Base::CanInVessel(goods);
}

// Makes room according to what arrives. For a garment, a held baby garment is sent out here, while
// a hanging picture is exchanged later in OnChildAdded. For a baby's garment, the picture comes
// down now, because OnChildAdded ignores such goods.
void YijiaVessel::InVessel(Goods& goods, Vec3 dropPos) {
  if (Ref(goods).Is<FloorClothes>()) {
    if (const Ref<Goods> held = childGoodss.empty() ? nullptr : childGoodss.front()) {
      held->OutVessel(false);
      held->HitVessel();
    }
    // Drops the enlargement that CloseLoading may have given to the previous garment.
    wardrobeClothes->SetPictureScale(1);
  } else if (!isEmpty()) {
    wardrobeClothes->CreatFloorClothes(wardrobeClothes->skinName, kNoFinger);
  }
  Base::InVessel(goods, dropPos);
}

Vec3 YijiaVessel::GetEndPosInVessel(Goods& goods, Vec3 dropPos) {
  const Ref<BabyCloth> small = Ref(goods).As<BabyCloth>();
  if (!small) return Base::GetEndPosInVessel(goods, dropPos);
  return small->isHuman() ? kBabyPantsSpot : kBabyTailSpot;
}

void YijiaVessel::CloseLoading() {
  if (MyGlobal::activeRoomType() == RoomNameType::SelectRoom || isEmpty()) return;
  const auto mentions = [this](std::string_view word) {
    return wardrobeClothes->skinName.find(word) != std::string::npos;
  };
  // Tops are recognised by either word in the skin name. The scale then holds until the next
  // garment enters the hanger, which sets it back to 1.
  wardrobeClothes->SetPictureScale(mentions("shangyi") || mentions("morenyifus") ? kTopScale : 1);
}

// The body

void YijiaBodyVesel::InitAll() {
  Base::InitAll();
  yijiaClothes = node().GetAbove<WardrobeClothes_CharaLike>();
}

// Tests the garment's middle against the rack's collider, not the body slot's. With its origin at
// (1, 0) and a half height of 0.8, the point (1, 0.8) has to lie inside. InVessel then passes it
// straight to the hanger, without asking the hanger's own CanInVessel.
bool YijiaBodyVesel::CanInVessel(Goods& goods) {
  if (!IsUsable() || !Ref(goods).Is<FloorClothes>()) return false;
  const Vec2 middle = Vec2(goods.pos()) + Vec2(0, goods.this_Coll2D()->Bounds().Extents().y);
  return yijiaClothes->this_Coll2D()->Bounds().Contains(middle);
}

}  // namespace tt
