/*
 * Handles a baby's garments and head wear as goods, and the body that garments are dropped on. A
 * garment entering BabyClothVessel is hidden, and PutOn draws it on the baby's skeleton through
 * NewChangeCloth. What the baby wore before comes off through OutGoodsMove; if it was only part of
 * the look, Shed first makes a goods of it.
 */
#include "game/characters/baby_clothes.h"

#include "engine/assets/assets.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/characters/baby.h"
#include "game/core/dont_destory.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/touch/my_global.h"

namespace tt {

DEFINE_TYPE(BabyClothSaveData);
DEFINE_TYPE(BabyCloth);
DEFINE_TYPE(BabyTouShiSaveData);
DEFINE_TYPE(BabyTouShi);
DEFINE_TYPE(BabyClothVessel);

namespace {

constexpr std::string_view kPictures = "general/characters/baby_wear";
/// Where an old garment falls from, measured from the baby.
constexpr Vec3 kShedSpot{-0.8f, 0.1f, 0};

SpriteRenderer& PictureOf(Goods& goods) { return goods.node().Child("picture").Require<SpriteRenderer>(); }

/// Stands the picture of that skin on the goods's origin.
void ShowPicture(Goods& goods, std::string_view skinName) {
  // Keeps what follows the last slash. Without a slash rfind gives npos, and adding 1 wraps to 0,
  // so the whole name is used.
  const std::string_view name = skinName.substr(skinName.rfind('/') + 1);
  const SpritePtr sprite = Assets::Load<SpriteAtlas>(std::string(kPictures))->Find(name);
  if (!sprite) return Log::Warning("there is no picture of \"{}\"", skinName);
  SpriteRenderer& picture = PictureOf(goods);
  picture.sprite = sprite;
  // For a height of 2 and a frame centre of (0.1, 0.3) the picture goes to (-0.1, 0.7).
  picture.node().SetLocalPosition({Vec2(0, sprite->Size().y / 2) - sprite->frame.Center(), 0});
}

}  // namespace

void BabyCloth::Init_DoneData() {
  Base::Init_DoneData();
  InitCloth();
}

void BabyCloth::InitCloth() {
  ShowPicture(*this, clothName);
  const Ref<Node> parent = node().Parent();
  // A garment without a parent is shown.
  ShowOrHide(!parent || !(parent->Get<BabyClothVessel>() || parent->Name().find("vessel_body") != std::string::npos));
}

void BabyCloth::ShowOrHide(bool show) {
  PictureOf(*this).SetEnabled(show);
  this_Coll2D()->SetEnabled(show);
}

void BabyTouShi::Init_DoneData() {
  Base::Init_DoneData();
  SetImg();
  // It may have been put in the pool while it was worn.
  if (!parentVessel) ShowHideImg(true);
}

void BabyTouShi::ShowSkin(ClothesPartType, std::string_view skinName) {
  toushiName = skinName;
  SetImg();
}

void BabyTouShi::SetImg() { ShowPicture(*this, toushiName); }

void BabyTouShi::ShowHideImg(bool show) { PictureOf(*this).SetEnabled(show); }

// The body

BabyClothVessel::BabyClothVessel() {
  Mytitle = _MyTitleEnum::shelf;
  maxCount = 1;
  onlyInclude = true;
  putInEase = Ease::OutQuad;
}

void BabyClothVessel::InitAll() {
  Base::InitAll();
  babyComp = node().GetAbove<Ho_Baby>();
  onChildAdded.Add(this, &BabyClothVessel::PutOn);
}

bool BabyClothVessel::CanInVessel(Goods& goods) { return canUseVessel && IsActive() && goods.node().Get<BabyCloth>(); }

void BabyClothVessel::InVessel(Goods& goods, Vec3 dropPos) {
  const MakeCharaData& look = babyComp->CurMakeData;
  // The tail is asked for first, and the pants only if no tail is worn. Look, contents and
  // position are all read before the base call, which can put the new garment on and move it.
  std::string before = look.SkinOf(look.Wears(ClothesPartType::bbwb) ? ClothesPartType::bbwb : ClothesPartType::bbznk);
  const bool heldNoGoods = childGoodss.empty();
  const Vec3 from = goods.pos();
  Base::InVessel(goods, dropPos);
  // A bare baby has nothing to shed.
  if (heldNoGoods && !before.empty()) Shed(std::move(before), from);
}

void BabyClothVessel::PutOn(Goods& goods) {
  BabyCloth& garment = goods.node().Require<BabyCloth>();
  garment.ShowOrHide(false);
  DontDestory::CollectFurniturePiece("BabyRoomPiece5", pos());
  babyComp->NewChangeCloth(garment.isHuman() ? ClothesPartType::bbznk : ClothesPartType::bbwb, garment.clothName);
}

void BabyClothVessel::Shed(std::string clothName, Vec3 from) {
  const auto garment = SpawnManager::CreateObject(BabyCloth::kBaseId, MyGlobal::activeRoom_Tf(), from).Get<BabyCloth>();
  if (!garment) return;
  garment->clothName = std::move(clothName);
  // The name is set after the goods was made, so its picture has to be drawn again.
  garment->InitCloth();
  OutGoodsMove(*garment);
}

void BabyClothVessel::OutGoodsMove(Goods& goods) {
  goods.node().Require<BabyCloth>().ShowOrHide(true);
  // Marks this vessel as one just left, so that HitVessel does not put the garment straight back
  // on. The marks have to last until HitVessel has run, and are cleared only after it.
  goods.wasInVessels.emplace_back(this);
  // Nor may it land in the baby's own seat, and push the baby out.
  if (babyComp->parentVessel) goods.wasInVessels.push_back(babyComp->parentVessel);
  // The spot is reckoned in world space and then turned into the parent's: for a baby at (3, 1) it
  // is (2.2, 1.1).
  const Vec3 spot = goods.node().Parent()->ToLocal(babyComp->pos() + kShedSpot);
  goods.move_Tween = Tweens::LocalMove(goods.node(), spot, kSettleSeconds).OnComplete(&goods, [&goods] {
    goods.HitVessel();
    goods.wasInVessels.clear();
  });
}

}  // namespace tt
