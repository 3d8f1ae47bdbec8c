#include "game/goods/head_wear.h"

#include "engine/core/ordered_map.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/delay.h"
#include "game/core/util/my_extension.h"
#include "game/touch/my_global.h"
#include "game/vessels/hand_slot.h"
#include "game/vessels/head_slot.h"
#include "game/vessels/slot_owner.h"

namespace tt {

DEFINE_TYPE(Accessory);
DEFINE_TYPE(TouShiSaveData);
DEFINE_TYPE(TouShi);
DEFINE_TYPE(FloorMask);
DEFINE_TYPE(FloorFaceMask);
DEFINE_TYPE(TouShi_MianMo);
DEFINE_TYPE(TouShi_WithBackHair);
DEFINE_TYPE(BagSaveData);
DEFINE_TYPE(FloorBag);
DEFINE_TYPE(FloorHeadMask);
DEFINE_TYPE(FloorJew);

namespace {

/// On a head, a smaller area takes the touches, so that the character can still be lifted.
constexpr float kWornTouchShare = 0.8f;
constexpr float kNarrowestGlasses = 1.7f, kThinnest = 0.5f;
constexpr std::string_view kTryOnAnims[] = {"toushi/toushi_xihuan", "Asecond/toushi_buxihuan"};
constexpr float kSoakSeconds = 3, kFadeSeconds = 1;

/// "bao/bao1" is shown by the picture "bao1".
std::string_view PictureOf(std::string_view skinName) { return skinName.substr(skinName.rfind('/') + 1); }

}  // namespace

// What head wear and bags share

Accessory::Accessory() {
  interType = InterType::hat;
  std::erase(hitTitles, _MyTitleEnum::trash);
  canRebuild = false;
}

void Accessory::OnLoaded() {
  Base::OnLoaded();
  head_SR = FindChild<SpriteRenderer>(node(), "Head");
  const std::vector<Ref<BoxCollider>> boxes = node().GetAll<BoxCollider>();
  if (!boxes.empty()) own_Coll = boxes[0];
  if (boxes.size() > 1) tou_Coll = boxes[1];
  if (tou_Coll) tou_Coll->SetEnabled(false);
}

void Accessory::InitAll() {
  Base::InitAll();
  if (!PictureName().empty()) ChangeClothes(PictureName());
}

void Accessory::Init_DoneData() {
  Base::Init_DoneData();
  // It may have been put in the pool while it was worn.
  if (parentVessel.Is<DressingVessel>()) return;
  ShowRenderers(true);
  EnableColl(false);
}

Ref<Collider> Accessory::this_Coll2D() {
  return tou_Coll && tou_Coll->Enabled() ? Ref<Collider>(tou_Coll) : Base::this_Coll2D();
}

bool Accessory::TakesTouchAt(Vec2 worldPoint) {
  // On a head the wearer's skeleton draws it, and the smaller head collider already keeps within that; one drawn by
  // its template alone, as a beauty mask's packet, has pictures of its own making that are not asked.
  if (PictureName().empty() || (tou_Coll && tou_Coll->Enabled())) return true;
  // Worn anywhere else, as a locket on the chest, it is the wearer's skeleton that draws it too: its own picture is
  // not what the finger sees.
  if (parentVessel.As<CharaInsideVessel>()) return true;
  bool isOverAPicture = false;
  for (const Ref<SpriteRenderer>& picture : {head_SR, head2_SR}) {
    if (!picture || !picture->sprite || !picture->IsActive()) continue;
    Vec2 local = picture->node().ToLocal(Vec3(worldPoint, picture->node().Position().z));
    if (picture->flipX) local.x = -local.x;
    if (picture->flipY) local.y = -local.y;
    if (picture->sprite->ShowsAt(local)) return true;
    isOverAPicture = isOverAPicture || picture->sprite->frame.Contains(local);
  }
  // Beyond the picture's frame the collider reaches only where it was widened on purpose, as for narrow glasses.
  return !isOverAPicture;
}

void Accessory::EnableColl(bool isInTou) {
  if (!tou_Coll) return;
  own_Coll->SetEnabled(!isInTou);
  tou_Coll->SetEnabled(isInTou);
}

void Accessory::OnInterBanPreviewTar(Goods& copy) {
  // One drawn by its template alone, as a beauty mask, has no picture to pass on: the copy already looks like it.
  if (!PictureName().empty()) dynamic_cast<Accessory&>(copy).ChangeClothes(PictureName());
}

bool Accessory::FitTo(std::string_view pictureName, float share) {
  const SpritePtr picture = MyGlobal::peishi_sprAtlas()->Find(pictureName);
  if (!picture) return false;
  size = picture->Size() * share;
  const Vec2 middle{0, size.y / 2};
  // A picture's pivot is the spot that meets the wearer.
  const Vec3 pivot{middle - picture->frame.Center(), 0};
  head_SR->sprite = picture;
  head_SR->node().SetLocalPosition(pivot);
  if (const Ref<Node> point = node().Find("Point")) point->SetLocalPosition(pivot);
  for (const auto& [box, boxShare] : {std::pair(own_Coll, 1.f), std::pair(tou_Coll, kWornTouchShare)}) {
    if (!box) continue;
    box->offset = middle;
    box->size = glm::max(size * boxShare, kThinnest);
  }
  InitGrabOffset();
  return true;
}

void Accessory::ShowRenderers(bool shown) {
  for (const Ref<SpriteRenderer>& picture : {head_SR, head2_SR}) {
    if (picture) picture->SetEnabled(shown);
  }
}

// Head wear

void TouShi::SaveTo(TouShiSaveData& data) const {
  data.toushiName = toushiName;
  data.touShiTypes = touShiTypes;
  data.partType = partType;
}

void TouShi::LoadFrom(const TouShiSaveData& data) {
  touShiTypes = data.touShiTypes;
  partType = data.partType;
  if (!data.toushiName.empty()) ChangeClothes(data.toushiName);
}

void TouShi::InitAll() {
  Base::InitAll();
  onPlayAnim.Add(this, &TouShi::OnPlayAnim);
}

bool TouShi::IsKind(TouShiEnum kind) const { return Contains(touShiTypes, kind); }

void TouShi::ChangeClothes(std::string_view pictureName) {
  if (!FitTo(pictureName, TouchShare())) return Log::Error("图集里没这个头饰：图片名：{}", pictureName);
  toushiName = std::string(pictureName);
  if (IsKind(TouShiEnum::glasses)) own_Coll->size.x = std::max(own_Coll->size.x, kNarrowestGlasses);
}

void TouShi::ShowSkin(ClothesPartType part, std::string_view skinName) {
  partType = part;
  ChangeClothes(PictureOf(skinName));
}

void TouShi::OnPlayAnim(const std::string& animName, const std::string& eventName) {
  // Not from inside the character's own animation events.
  if (Contains(kTryOnAnims, animName)) DelayFrameCall(this, 1, [this, eventName] { TryOn(eventName); });
}

void TouShi::TryOn(const std::string& eventName) {
  if (eventName == kMotionStart) interHand = parentVessel.As<CharaHandVessel>();
  if (!interHand || !interHand->OwnerAs<ITownsperson>()) return;
  const Ref<CharaInsideVessel> head = interHand->insideVesselPar()->SlotsOf(_MyTitleEnum::characters_Tou).at(0);
  if (eventName == "toushi_dai") return PutOn(*head.As<CharaTouVessel>());
  if (eventName != "toushi_zhai" && eventName != kMotionEnd) return;

  const Ref<IInteractionTar> wearer = interHand->OwnerAs<IInteractionTar>();
  if (parentVessel == head) {
    interHand->OwnerAs<IBothHand>()->lHandVessel->InVessel(*this, CharaHandVessel::kInHandScale, false);
  } else if (!node().IsInside(interHand->insideVesselPar()->OwnerNode()) &&
             Contains(wearer->interTriggerList, Ref<IInteractionTrigger>(this))) {
    // A finger has taken it off the head, and so no hand has seen it go.
    wearer->RemoveTrigger(this);
    wearer->SendSelected(-1);
  }
}

void TouShi::PutOn(CharaTouVessel& head) {
  const Ref<CharaHandVessel> hand = head.OwnerAs<IBothHand>()->lHandVessel;
  if (hand->Held().get() != this) return;
  hand->LetGoQuietly(*this);
  scaleTween = Tweens::Scale(node(), defScale, kSettleSeconds);
  head.InVessel(*this);
  if (IsKind(TouShiEnum::mouthMask))
    head.OwnerAs<ITownsperson>()->ChangeClothes(partType, "kouzhao/" + toushiName, true);
}

void TouShi_MianMo::InitAll() {
  Base::InitAll();
  maskInFaceSR = FindChild<SpriteRenderer>(node(), "MaskInFace");
}

void TouShi_MianMo::EnableColl(bool isInTou) {
  if (!isInTou || soaking) return;
  LockTouch();
  soaking = Routines::Start(*this, SoakIn());
}

Task TouShi_MianMo::SoakIn() {
  co_await EndOfFrame();
  move_Tween.Complete();
  maskHold->SetActive(false);
  maskInFaceSR->node().SetActive(true);
  const Vec3 middle{this_Coll2D()->Bounds().Center(), pos().z};
  SpawnManager::CreatEffect(EffectBaseIdType::smoke_Food, MyGlobal::activeRoom_Tf(), middle);
  co_await Seconds(kSoakSeconds);
  fade = Tweens::Fade(*maskInFaceSR, 0, kFadeSeconds);
  co_await fade;
  OutVessel(true);
  onInTrash();
}

void TouShi_MianMo::InTrashReset() {
  Base::InTrashReset();
  soaking.Stop();
  fade.Kill();
  maskHold->SetActive(true);
  maskInFaceSR->node().SetActive(false);
  maskInFaceSR->color.a = 1;
}

void TouShi_WithBackHair::EnableColl(bool isInTou) {
  Base::EnableColl(isInTou);
  // Without its group, the hair is sorted among the wearer's own parts.
  if (const Ref<SortingGroup> group = node().Get<SortingGroup>()) group->SetEnabled(!isInTou);
  if (backHair) backHair->SetActive(isInTou);
}

// Bags

FloorBag::FloorBag() { partType = ClothesPartType::bag; }

void FloorBag::SaveTo(BagSaveData& data) const {
  data.bagName = bagName;
  data.skinName = skinName;
}

void FloorBag::LoadFrom(const BagSaveData& data) {
  const bool isBlank = data.bagName.empty();
  skinName = isBlank ? "bao/bao1" : data.skinName;
  const auto mentions = [this](std::string_view word) { return skinName.find(word) != std::string::npos; };
  using enum ClothesPartType;
  partType = mentions("bao") ? bag : mentions("toutao") ? headMask : necklace;
  ChangeClothes(isBlank ? "bao1" : data.bagName);
}

void FloorBag::ChangeClothes(std::string_view pictureName) {
  if (!FitTo(pictureName, 1)) return Log::Error("图集里没这个包：图片名：{}", pictureName);
  bagName = std::string(pictureName);
}

void FloorBag::ShowSkin(ClothesPartType part, std::string_view skin) {
  partType = part;
  skinName = skin;
  ChangeClothes(PictureOf(skin));
}

}  // namespace tt
