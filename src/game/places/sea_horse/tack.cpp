/*
 * Lets toys be worn by a sea horse or rest in holders that take one kind only, and gives the
 * towel, the wand and the lamp their touch behaviour. Each holder first looks for a component on
 * the goods' own node, then lets the base vessel decide. On a body holder, adding or removing an
 * accessory runs Wear, which swaps the toy's own picture for a named part on the figure of the sea
 * horse above. The towel answers both to touch and to the hand that holds it, and `held` settles
 * which of them may close it.
 */
#include "game/places/sea_horse/tack.h"

#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/dont_destory.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/props/sea_horse.h"
#include "game/vessels/hand_slot.h"
#include "game/vessels/hit_sth.h"

namespace tt {

DEFINE_TYPE(SeaHorse_AccessoryToy);
DEFINE_TYPE(SeaHorse_MaAnToy);
DEFINE_TYPE(SeaHorse_JiangHuaToy);
DEFINE_TYPE(SeaHorse_AccessoryVes);
DEFINE_TYPE(SeaHorse_MaAnVes);
DEFINE_TYPE(SeaHorse_JiangHuaVes);
DEFINE_TYPE(SeaHorse_LanGan);
DEFINE_TYPE(SeaHorse_LanGanVes);
DEFINE_TYPE(SeaHorse_MaoJin);
DEFINE_TYPE(SeaHorse_MaoJinVes);
DEFINE_TYPE(SeaHorse_TouShiToy);
DEFINE_TYPE(SeaHorse_ToyLight);

namespace {

constexpr std::string_view kSaddlePiece = "SeaHorsePiece3";

// Switches the sprite on the goods' own node and no other, so the towel's "held" child is not
// affected; goods without a sprite are left as they are.
void ShowPicture(Goods& goods, bool shown) {
  if (const Ref<SpriteRenderer> picture = goods.node().Get<SpriteRenderer>()) picture->SetEnabled(shown);
}

}  // namespace

// Accessories

void SeaHorse_AccessoryVes::InitAll() {
  Base::InitAll();
  onChildAdded.Add(this, &SeaHorse_AccessoryVes::myOnChildAdd);
  onChildRemoved.Add(this, &SeaHorse_AccessoryVes::myOnChildRemove);
}

bool SeaHorse_AccessoryVes::CanInVessel(Goods& goods) { return Fits(goods) && Base::CanInVessel(goods); }

// The toy's first child is its anchor: it is the anchor that ends on the landing point, so a saddle sits on the back.
void SeaHorse_AccessoryVes::HowDoInVessel(Goods& goods, Vec3 dropPos) {
  Vec3 landing = HitSth::SortingGoods(this, GetEndPosInVessel(goods, dropPos), goods);
  // With the landing point at y 2 and the anchor at local y 0.5, an unrotated toy at scale one is
  // sent to y 1.5, which brings its anchor to 2. A toy without children lands by its own origin.
  if (goods.node().ChildCount() > 0) landing -= goods.node().Child(0).LocalPosition();
  if (putInEase != Ease::Unset) HitSth::DropAnim_Nomal(goods, landing, this);
}

bool SeaHorse_AccessoryVes::InitInVessel(Goods& goods) {
  // Dressing is done directly here, so this step adds neither a puff nor a call to OnWorn.
  if (isBody) Wear(goods, true);
  return Base::InitInVessel(goods);
}

void SeaHorse_AccessoryVes::myOnChildAdd(Goods& goods) {
  if (!isBody) return;
  OnWorn();
  SpawnManager::CreateObject_Temp(kPuffEffect, Ref<Node>(&node()), node().Position());
  Wear(goods, true);
}

void SeaHorse_AccessoryVes::myOnChildRemove(Goods& goods) {
  if (isBody) Wear(goods, false);
}

void SeaHorse_AccessoryVes::Wear(Goods& goods, bool worn) {
  // The picture is switched before the checks below, so it hides or returns even when no sea horse
  // is found above the holder.
  ShowPicture(goods, !worn);
  const Ref<SeaHorseToys> horse = node().GetAbove<SeaHorseToys>();
  const Ref<SeaHorse_AccessoryToy> toy = goods.node().Get<SeaHorse_AccessoryToy>();
  if (!horse || !horse->makeHorseSet || !toy) return;
  horse->makeHorseSet->SetAtt(std::string(Slot()), worn ? toy->attName : std::string());
}

bool SeaHorse_MaAnVes::Fits(Goods& goods) const { return bool(goods.node().Get<SeaHorse_MaAnToy>()); }

void SeaHorse_MaAnVes::OnWorn() { DontDestory::CollectFurniturePiece(std::string(kSaddlePiece), node().Position()); }

bool SeaHorse_JiangHuaVes::Fits(Goods& goods) const { return bool(goods.node().Get<SeaHorse_JiangHuaToy>()); }

// Rails and towels

bool SeaHorse_LanGanVes::CanInVessel(Goods& goods) {
  return goods.node().Get<SeaHorse_LanGan>() && Base::CanInVessel(goods);
}

void SeaHorse_MaoJin::InitAll() {
  Base::InitAll();
  if (!vessel_self) vessel_self = node().GetBelow<Vessel>(Search::All);
  if ((box = node().Get<Collider>())) initBoxOffset = box->offset;
  onInVessel.Add(this, &SeaHorse_MaoJin::OnMyInVessel);
  onOutVessel.Add(this, &SeaHorse_MaoJin::OnMyOutVessel);
}

void SeaHorse_MaoJin::Open(bool open) {
  ShowPicture(*this, !open);
  if (const Ref<Node> shown = node().Find("held")) shown->SetActive(open);
  if (vessel_self) vessel_self->SetVesselCanUse(!open);
}

bool SeaHorse_MaoJin::InHand() const { return parentVessel && parentVessel->node().Get<CharaHandVessel>(); }

void SeaHorse_MaoJin::TouchDown() {
  Base::TouchDown();
  // While this is set OnMyOutVessel returns at once, so a towel pulled out of a hand by touch
  // stays open until TouchUp decides.
  held = true;
  // Opening first makes the towel's own holder unusable before DropSelfObj lets its goods go.
  Open(true);
  DropSelfObj();
}

void SeaHorse_MaoJin::TouchUp() {
  Base::TouchUp();
  held = false;
  // Asked after Base::TouchUp, so a towel that the base has put into a hand stays open.
  if (!InHand()) Open(false);
}

// In a hand it hangs from its top edge, so its touch box rises to the hand.
void SeaHorse_MaoJin::OnMyInVessel(Vessel& vessel) {
  if (!vessel.node().Get<CharaHandVessel>()) return;
  Open(true);
  DropSelfObj();
  if (box) box->offset = {initBoxOffset.x, 0};
}

void SeaHorse_MaoJin::OnMyOutVessel(Vessel& vessel) {
  if (!vessel.node().Get<CharaHandVessel>() || held) return;
  Open(false);
  if (box) box->offset = initBoxOffset;
}

void SeaHorse_MaoJin::DropSelfObj() {
  if (!vessel_self) return;
  // The loop walks its own list, since goods that leave may change what the vessel holds.
  std::vector<Ref<Goods>> lying = vessel_self->GoodsInside();
  for (auto it = lying.rbegin(); it != lying.rend(); ++it) {
    if (!*it) continue;
    (*it)->OutVessel(true);
    (*it)->HitVessel();
  }
}

bool SeaHorse_MaoJinVes::CanInVessel(Goods& goods) {
  return goods.node().Get<SeaHorse_MaoJin>() && Base::CanInVessel(goods);
}

// The sparkle wand

void SeaHorse_TouShiToy::InitAll() {
  Base::InitAll();
  if (node().ChildCount() > 0) ParObj = &node().Child(0);
  if (ParObj) ParObj->SetActive(false);
}

void SeaHorse_TouShiToy::TouchDown() {
  Base::TouchDown();
  if (ParObj) ParObj->SetActive(true);
}

void SeaHorse_TouShiToy::TouchUp() {
  Base::TouchUp();
  if (ParObj) ParObj->SetActive(false);
}

// The point under the wand is its tip, its sparkles' place.
void SeaHorse_TouShiToy::OnTouchDrag() {
  Base::OnTouchDrag();
  const Vec2 tip = ParObj ? Vec2(ParObj->Position()) : Vec2(pos());
  // A sea horse is found only if its SeaHorseToys sits on the same node as the collider. Each drag
  // step over it calls SetEffect again.
  for (const Ref<Collider>& hit : Physics::OverlapPointAll(tip)) {
    if (const Ref<SeaHorseToys> horse = hit ? hit->node().Get<SeaHorseToys>() : nullptr) horse->SetEffect(effectName);
  }
}

// The lamp

void SeaHorse_ToyLight::InitAll() {
  Base::InitAll();
  onTouchClick.Add(this, [this] {
    // The light's own state is what gets flipped, so there is no separate flag to fall out of step
    // with it.
    if (lightObj) lightObj->SetActive(!lightObj->ActiveSelf());
  });
}

}  // namespace tt
