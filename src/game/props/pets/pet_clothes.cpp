/*
 * Ties the garments in a pet's slots to what its rig shows. A garment that arrives in a slot
 * vessel passes its slot and attachment names to the pet and hides its own picture; one that
 * leaves has its rig slot cleared and its picture back. The vessel looks up its pet once, in
 * InitAll, and the child callbacks rely on that.
 */
#include "game/props/pets/pet_clothes.h"

#include "engine/core/ordered_map.h"
#include "engine/render/sprite_renderer.h"
#include "game/props/pets/pet_animal.h"

namespace tt {

DEFINE_TYPE(PetCloth);
DEFINE_TYPE(PetClothSlotVes);
DEFINE_TYPE(PetBodyClothVes);
DEFINE_TYPE(PetHeadClothVes);
DEFINE_TYPE(PetQuanClothVes);
DEFINE_TYPE(PetClothVes);

namespace {

/// How far a garment pushed off a pet steps to the left before it drops.
constexpr float kPushedAside = 1.5f;
constexpr float kStepAsideSeconds = 0.2f;

}  // namespace

// The garment

PetCloth::PetCloth() { hitTitles.push_back(_MyTitleEnum::yijia); }

void PetCloth::Init_DoneData() {
  Base::Init_DoneData();
  // A garment that was worn when the café was left dresses its pet again, sound and sparkle too.
  if (const Ref<PetClothSlotVes> slot = parentVessel.As<PetClothSlotVes>()) slot->Dress(*this);
}

void PetCloth::ShowItself(bool isShown) {
  if (const Ref<SpriteRenderer> picture = node().Get<SpriteRenderer>()) picture->color.a = isShown ? 1 : 0;
}

// The slots on a pet

PetClothSlotVes::PetClothSlotVes() {
  Mytitle = _MyTitleEnum::yijia;
  maxCount = 1;
  onlyInclude = true;
}

void PetClothSlotVes::InitAll() {
  Base::InitAll();
  pet = node().GetAbove<Animal_Ctrl>();
  onChildAdded.Add(this, [this](Goods& goods) {
    if (const Ref<PetCloth> cloth = goods.node().Get<PetCloth>()) Dress(*cloth);
  });
  onChildRemoved.Add(this, [this](Goods& goods) {
    if (const Ref<PetCloth> cloth = goods.node().Get<PetCloth>()) Undress(*cloth);
  });
}

bool PetClothSlotVes::CanInVessel(Goods& goods) {
  const Ref<PetCloth> cloth = goods.node().Get<PetCloth>();
  // Accessories are on none of the three refusal lists, so they pass this test in each kind of
  // slot: the head slot turns away "yifu" and "quan" but lets "peishi" through.
  return cloth && !Contains(RefusedSlots(), std::string_view(cloth->slotName)) && Base::CanInVessel(goods);
}

void PetClothSlotVes::Dress(PetCloth& cloth) {
  if (pet) pet->ChangeCloth(cloth.slotName, cloth.attName);
  cloth.ShowItself(false);
}

void PetClothSlotVes::Undress(PetCloth& cloth) {
  // The garment's own slot name is cleared, not the vessel's kind, so an accessory taken off the
  // head slot leaves "toushi" alone. ChangeCloth tints the slot white again for the next garment.
  if (pet) pet->ChangeYiFuSlot(cloth.slotName, Color{0, 0, 0, 0});
  cloth.ShowItself(true);
}

void PetClothSlotVes::OutGoodsMove(Goods& goods) {
  const Ref<Goods> pushed = goods;
  // From a local x of 0.4 it slides to -1.1, and looks for a vessel only then.
  goods.moveX_Tween = Tweens::LocalMoveX(goods.node(), goods.localPos().x - kPushedAside, kStepAsideSeconds)
                          .OnComplete(&goods, [pushed] {
                            if (pushed) pushed->HitVessel();
                          });
}

std::vector<std::string_view> PetBodyClothVes::RefusedSlots() const {
  return {Animal_Ctrl::kHeadSlot, Animal_Ctrl::kCollarSlot};
}

std::vector<std::string_view> PetHeadClothVes::RefusedSlots() const {
  return {Animal_Ctrl::kBodySlot, Animal_Ctrl::kCollarSlot};
}

std::vector<std::string_view> PetQuanClothVes::RefusedSlots() const {
  return {Animal_Ctrl::kBodySlot, Animal_Ctrl::kHeadSlot};
}

// The rack

PetClothVes::PetClothVes() { Mytitle = _MyTitleEnum::yijia; }

bool PetClothVes::CanInVessel(Goods& goods) {
  const Ref<PetCloth> cloth = goods.node().Get<PetCloth>();
  return cloth && cloth->slotName == Animal_Ctrl::kAccessorySlot && Base::CanInVessel(goods);
}

}  // namespace tt
