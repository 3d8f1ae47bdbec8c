/*
 * Shows loose shoes, limbs, necklaces and earrings by skin name: the name finds a config row, the
 * row names a sprite in the clothes atlas, and the sprite sets the picture, the size and the touch
 * collider. Initialising, loading and filling a preview copy all go through ShowSkin into
 * ChangeClothes, which shoes and earrings extend after the base has run. Shoes swap in a second
 * picture between touch down and touch up. Earrings remember their own sprite, so that they can
 * leave their card and return to it.
 */
#include "game/wardrobe/floor_wear.h"

#include <algorithm>
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/characters/clothes_data_config.h"
#include "game/core/config/config_manager.h"
#include "game/core/config/look_configs.h"
#include "game/core/util/my_extension.h"
#include "game/touch/my_global.h"

namespace tt {

DEFINE_TYPE(FloorWearSaveData);
DEFINE_TYPE(FloorWear);
DEFINE_TYPE(FloorShoesSaveData);
DEFINE_TYPE(FloorShoes);
DEFINE_TYPE(FloorLimbSaveData);
DEFINE_TYPE(FloorLimb);
DEFINE_TYPE(FloorNecklaceSaveData);
DEFINE_TYPE(FloorNecklace);
DEFINE_TYPE(FloorEarringSaveData);
DEFINE_TYPE(FloorEarring);

namespace {

/// A small finger must be able to find it.
constexpr Vec2 kSmallestTouchArea{0.6f, 0.5f};

// Needs a sprite, and reads its frame before moving from it. A frame whose bottom centre is (0,
// -0.5) puts the node at (0, 0.5), so the lower edge rests on the parent's origin.
void Stand(SpriteRenderer& picture, SpritePtr sprite) {
  picture.node().SetLocalPosition({-BottomCenter(sprite->frame), 0});
  picture.sprite = std::move(sprite);
}

}  // namespace

const HangUpClothesConfigModel* FindHangUpClothes(std::string_view skinName) {
  for (const auto& row : ConfigManager::GetConfigModels<HangUpClothesConfigModel>()) {
    if (row.skinName == skinName) return &row;
  }
  return nullptr;
}

// The model's name is the part before the first '_', or the whole name without one. A plain
// picture of 2 by 3 and an unfolded one of 4 by 4 give 0.5 and 0.75, so the result is 0.5 and both
// sides fit. A missing row, a missing picture or a side of zero gives 1, which also keeps the
// division valid.
float DesignedGarmentFit(std::string_view floorName, const SpritePtr& unfolded) {
  const HangUpClothesConfigModel* row = FindHangUpClothes(floorName.substr(0, floorName.find('_')));
  const SpritePtr plain = row ? ClothesDataConfig::Instance().GetClothesSpr(row->yijiaSprName) : nullptr;
  if (!plain || !unfolded || unfolded->Size().x <= 0 || unfolded->Size().y <= 0) return 1;
  const Vec2 ratio = plain->Size() / unfolded->Size();
  return std::min({1.0f, ratio.x, ratio.y});
}

FloorWear::FloorWear() {
  using enum _MyTitleEnum;
  hitTitles = {ground, groundVessel, rock, chair, shelf};
}

void FloorWear::InitAll() {
  Base::InitAll();
  ShowSkin(partType, skinName);
}

void FloorWear::ShowSkin(ClothesPartType part, std::string_view skin) {
  partType = part;
  // An empty name changes only the part type; it does not clear the piece.
  if (!skin.empty()) ChangeClothes(std::string(skin));
}

void FloorWear::ChangeClothes(std::string skin) {
  const HangUpClothesConfigModel* row = FindHangUpClothes(skin);
  const SpritePtr sprite = FindPicture(skin, row ? row->floorSprName : "");
  if (!sprite) return;
  // The name changes only once a sprite is found, so a failed change is neither saved nor passed
  // to a preview copy.
  skinName = std::move(skin);
  FitTo(sprite);
}

void FloorWear::ShowPicture(bool shown) { Picture().SetEnabled(shown); }

std::optional<Rect> FloorWear::CarriedBounds() {
  SpriteRenderer& picture = Picture();
  if (!picture.Enabled() || !picture.sprite) return std::nullopt;
  return picture.Bounds();
}

SpriteRenderer& FloorWear::Picture() { return *FindChild<SpriteRenderer>(node(), PictureName()); }

SpritePtr FloorWear::FindPicture(std::string_view skin, std::string_view pictureName) const {
  SpritePtr sprite = ClothesDataConfig::Instance().GetClothesSpr(pictureName);
  if (!sprite) Log::Error("图集里没这个{}：皮肤名：{}，图片名：{}", Noun(), skin, pictureName);
  return sprite;
}

void FloorWear::FitTo(SpritePtr sprite) {
  size = sprite->Size();
  // Centred across and rising from zero, which matches where Stand puts the picture.
  SetTouchArea({{-size.x / 2, 0}, {size.x / 2, size.y}});
  Stand(Picture(), std::move(sprite));
  ShowPicture(true);
}

void FloorWear::SetTouchArea(const Rect& area) {
  BoxCollider& box = node().Require<BoxCollider>();
  // Only the box grows to the minimum, about the same centre. A picture of 0.4 by 0.3 gets a box
  // of 0.6 by 0.5 with its centre at height 0.15, so it reaches from -0.1 to 0.4.
  box.size = glm::max(area.Size(), kSmallestTouchArea);
  box.offset = area.Center();
  InitGrabOffset();
}

// Shoes

FloorShoes::FloorShoes() {
  partType = ClothesPartType::shoe;
  interType = InterType::shoes;
}

void FloorShoes::ChangeClothes(std::string skin) {
  // Looked up before the name is moved into the base call; afterwards the row's own copy of the
  // name is used.
  const HangUpClothesConfigModel* row = FindHangUpClothes(skin);
  Base::ChangeClothes(std::move(skin));
  dragedSR = FindChild<SpriteRenderer>(node(), "drag");
  if (!dragedSR || !row) return;
  if (SpritePtr carried = FindPicture(row->skinName, row->yijiaSprName)) Stand(*dragedSR, std::move(carried));
  // The base call has just shown the standing picture, so the carried one starts hidden.
  dragedSR->SetEnabled(false);
}

void FloorShoes::TouchDown() {
  Base::TouchDown();
  ShowCarried(true);
}

void FloorShoes::TouchUp() {
  Base::TouchUp();
  ShowCarried(false);
}

// While the pair is carried the standing picture is disabled and the base would report no bounds,
// so the carried picture is asked first.
std::optional<Rect> FloorShoes::CarriedBounds() {
  if (dragedSR && dragedSR->Enabled() && dragedSR->sprite) return dragedSR->Bounds();
  return Base::CarriedBounds();
}

void FloorShoes::ShowCarried(bool isCarried) {
  if (!dragedSR) return;
  dragedSR->SetEnabled(isCarried);
  ShowPicture(!isCarried);
}

// Earrings

SpriteRenderer& FloorEarring::Card() { return node().Child("box").Child("di").Require<SpriteRenderer>(); }

// The base fits the size and collider to the earrings themselves; SetInitSp then replaces both
// with the card's.
void FloorEarring::ChangeClothes(std::string skin) {
  Base::ChangeClothes(std::move(skin));
  initSP = Picture().sprite;
  SetInitSp();
}

void FloorEarring::SetInitSp() {
  const Rect card = Card().sprite->frame;
  Card().node().SetActive(true);
  size = card.Size();
  SetTouchArea(card);
  Picture().sprite = initSP;
  // Puts the middle of the earrings on the middle of the card: centres at (0, 1) and (0.1, 0) give
  // the position (-0.1, 1).
  if (initSP) Picture().node().SetLocalPosition({card.Center() - initSP->frame.Center(), 0});
}

// A missing picture returns before anything has changed, so the earrings stay on the card. The
// original sprite stays in initSP for SetInitSp to bring back.
void FloorEarring::ChangeMbClothes(std::string_view toushiName) {
  const SpritePtr worn = MyGlobal::peishi_sprAtlas()->Find(toushiName);
  if (!worn) return Log::Error("图集里没这个头饰：图片名：{}", toushiName);
  Card().node().SetActive(false);
  SetTouchArea(worn->frame);
  Picture().sprite = worn;
  Picture().node().SetLocalPosition(Vec3(0));
}

}  // namespace tt
