/*
 * Shows a loose garment either folded or spread out, and lets others be piled on the folded one.
 * The saved state is skinName alone; SetClothes derives the part and both pictures from it, by the
 * table or, for a painted garment, from the stored design. Unfold then switches between the two
 * forms as touches and hand vessels report. The pile is let go before the garment is carried off
 * or destroyed. WardrobeClothes_Drag, a whole outfit, likewise keeps just a name and lays its
 * pieces out from that.
 */
#include "game/wardrobe/floor_clothes.h"

#include "engine/render/sprite_renderer.h"
#include "game/characters/clothes_data_config.h"
#include "game/core/config/look_configs.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/my_extension.h"
#include "game/maker/make_chara_dont_destroy.h"
#include "game/vessels/hand_slot.h"

namespace tt {

DEFINE_TYPE(FloorClothesSaveData);
DEFINE_TYPE(FloorClothes);
DEFINE_TYPE(StackClothesVessel);
DEFINE_TYPE(WardrobeClothesDrag_SaveData);
DEFINE_TYPE(WardrobeClothes_Drag);

namespace {

constexpr int kStripWidth = 116, kStripHeight = 132;

}  // namespace

// The other methods use these three children without a null check, so the garment's node must have
// all of them.
void FloorClothes::OnLoaded() {
  Base::OnLoaded();
  dragClothesSR = FindChild<SpriteRenderer>(node(), "dragClothes");
  stackClothesVessel = FindChild<Vessel>(node(), "stackClothesVessel");
  boxTf = FindChild(node(), "box");
}

void FloorClothes::InitAll() {
  Base::InitAll();
  onInVessel.Add(this, [this](Vessel&) { UnfoldIfHeld(); });
  onOutVessel.Add(this, [this](Vessel& vessel) {
    if (Ref(vessel).Is<CharaHandVessel>()) Unfold(false);
  });
  EventManager::Register(EventID::deleteDiyClothesCallBack, this, &FloorClothes::DeleteDiyClothesCallBack);
}

void FloorClothes::InitInVessel() {
  // Its size decides how a hand grips it, so the saved garment must be shown before it is put back.
  ShowSkin(partType, skinName);
  Base::InitInVessel();
  UnfoldIfHeld();
}

void FloorClothes::Init_DoneData() {
  Base::Init_DoneData();
  ShowSkin(partType, skinName);
}

void FloorClothes::OnCollect() {
  Base::OnCollect();
  // With no name left, DeleteDiyClothesCallBack passes over a collected garment.
  skinName.clear();
  Unfold(false);
}

// Pictures

bool FloorClothes::isDIYClothes() const { return MakeCharaDontDestroy::IsDiy(skinName); }

void FloorClothes::SetClothes(std::string skin) {
  if (MakeCharaDontDestroy::IsDiy(skin)) return SetDiyClothes(std::move(skin));
  const HangUpClothesConfigModel* row = FindHangUpClothes(skin);
  SpritePtr folded = FindPicture(skin, row ? row->floorSprName : "");
  // Nothing has been changed yet, so a skin without a folded picture leaves the garment as it was.
  if (!folded) return;
  skinName = std::move(skin);
  partType = row->partType;
  FitTo(std::move(folded));
  SetUnfoldedPicture(FindPicture(skinName, row->yijiaSprName));
}

void FloorClothes::SetDiyClothes(std::string skin) {
  if (MakeCharaDontDestroy::IsLostDiy(skin)) {
    Log::Info("当前地板上的衣服信息有误：{}", skin);
    return SpawnManager::MyDestory(Ref<IEntityBase>(this), true);
  }
  partType = ClothesPartType::suit;
  const DIYClothData design = MakeCharaDontDestroy::diyClothes->Get(skin);
  if (design.SkinName.empty()) return Log::Error("折叠衣服获取衣服信息失败：{}", skin);
  skinName = std::move(skin);
  if (design.Folder) {
    FitTo(Sprite::Create(Texture::Create(FoldedStripOf(design.Folder->Read()))));
  } else {
    Log::Error("折叠衣服获取堆叠衣服图片失败：{}", skinName);
  }
  if (!design.Icon) return Log::Error("折叠衣服获取展开衣服图片失败：{}", skinName);
  // Carried as large as it hangs, and as a town garment is.
  SetUnfoldedPicture(design.Icon, DesignedGarmentFit(skinName, design.Icon));
}

void FloorClothes::SetUnfoldedPicture(SpritePtr sprite, float scale) {
  float y = 0;
  if (partType == ClothesPartType::jacket) y = size.y / 2;
  // With size.y 1, Extents().y 1.5 and scale 0.5, a suit is shifted by 1 - 0.75 = 0.25. A jacket
  // of that size would get 0.5, and other parts stay at 0.
  if (partType == ClothesPartType::suit && sprite) y = size.y - sprite->frame.Extents().y * scale;
  dragClothesSR->node().SetLocalPosition({0, y, 0});
  dragClothesSR->node().SetLocalScale({scale, scale, 1});
  dragClothesSR->sprite = std::move(sprite);
}

Pixels FoldedStripOf(const Pixels& picture) {
  Pixels strip(kStripWidth, kStripHeight);
  if (picture.height == 0) return strip;
  // The picture is scaled to the strip's height and cut around its middle. At 400 by 264 it
  // becomes 200 wide, left is 42, and columns 42 to 157 fill the strip. At 200 by 264 it becomes
  // 100 wide, left is -8, and only columns 8 to 107 of the strip are written.
  const int scaledWidth = picture.width * kStripHeight / picture.height;
  const int left = scaledWidth / 2 - kStripWidth / 2;
  for (int y = 0; y < kStripHeight; ++y) {
    for (int x = std::max(0, -left); x < std::min(kStripWidth, scaledWidth - left); ++x)
      strip.At(x, y) = picture.At((left + x) * picture.width / scaledWidth, y * picture.height / kStripHeight);
  }
  return strip;
}

// Carrying

void FloorClothes::TouchDown() {
  Base::TouchDown();
  // Unfolding closes the pile vessel, so it must come before DropPile; otherwise the falling
  // garments could settle on this one again.
  Unfold(true);
  DropPile();
}

void FloorClothes::TouchUp() {
  Base::TouchUp();
  if (!parentVessel.Is<CharaHandVessel>()) Unfold(false);
}

void FloorClothes::DropPile(Ref<Vessel> notInto) {
  for (const Ref<Goods>& piled : stackClothesVessel->GoodsInside()) {
    if (!piled) continue;
    // The search for a landing place leaves out vessels that the goods has been in since it was
    // lifted, so this entry rules notInto out.
    if (notInto) piled->wasInVessels.push_back(notInto);
    piled->OutVessel(false);
    piled->HitVessel();
  }
}

void FloorClothes::Unfold(bool isUnfolded) {
  stackClothesVessel->SetVesselCanUse(!isUnfolded);
  boxTf->SetActive(!isUnfolded);
  dragClothesSR->SetEnabled(isUnfolded);
}

std::optional<Rect> FloorClothes::CarriedBounds() {
  if (dragClothesSR->Enabled() && dragClothesSR->sprite) return dragClothesSR->Bounds();
  return Base::CarriedBounds();
}

void FloorClothes::UnfoldIfHeld() {
  if (parentVessel.Is<CharaHandVessel>()) Unfold(true);
}

void FloorClothes::DeleteDiyClothesCallBack(const Args& args) {
  if (skinName.empty() || skinName != args.Get<std::string>(0)) return;
  // The pile goes first, so that the garments on top do not share the fate of this one.
  DropPile();
  if (parentVessel) OutVessel(true);
  SpawnManager::MyDestory(Ref<IEntityBase>(this), true);
}

// The outfit

void WardrobeClothes_Drag::Init_DoneData() {
  Base::Init_DoneData();
  // Loading only stores the name; the pieces are laid out here.
  ChangeClothes(clothesName);
}

void WardrobeClothes_Drag::ChangeClothes(std::string name) {
  clothesName = std::move(name);
  ClothesDataConfig::Instance().LayOut(node(), clothesName);
}

}  // namespace tt
