/*
 * Keeps a cup's drink in step with the child node that shows it, and a bowl's readiness for soup
 * with what lies in it. ChangeCupState is the way in for each change of drink: an empty name leads
 * to SetEmpty, another to SetFull. Machines touched on a drag fill the cup; the trash, a mouth or
 * the drinking animation empties it. Bowl builds on this by listening to its inner vessel.
 */
#include "game/goods/cup.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/enums/sound_type.h"
#include "game/core/util/anim_names.h"
#include "game/goods/dish.h"
#include "game/vessels/hit_sth.h"
#include "game/vessels/holding_vessels.h"

namespace tt {

DEFINE_TYPE(CupSaveData);
DEFINE_TYPE(Cup);
DEFINE_TYPE(Bowl);
DEFINE_TYPE(DrinkTap);

namespace {

constexpr std::string_view kDrinkPrefix = "cup";

bool IsColour(std::string_view drink) { return drink.starts_with('#'); }

}  // namespace

Cup::Cup() {
  using enum _MyTitleEnum;
  hitTitles = {ground, groundVessel, rock, trash, chair, shelf, cup};
  hitCharaTitles.insert(hitCharaTitles.begin(), character_Mouth);
  canRebuild = true;
  followBoneType = FollowBoneSetting::BoneType::cup;
  interType = InterType::cup;
}

void Cup::OnLoaded() {
  Base::OnLoaded();
  // A list that is already set is kept. The search takes a child with "cup" anywhere in its name,
  // but FindDrink wants exactly "cup" plus the drink, so "mycup" would be hidden with the rest and
  // never chosen.
  if (waterList.empty()) {
    for (Node* child : node().Children()) {
      if (child->Name().find(kDrinkPrefix) != std::string::npos) waterList.emplace_back(child);
    }
  }
  // Must follow the filling of waterList, which FindDrink searches; here it looks for "cupWhite".
  if (const Ref<Node> white = FindDrink("White"); white && !waterColorSR) waterColorSR = white->Get<SpriteRenderer>();
}

void Cup::InitAll() {
  Base::InitAll();
  onPlayAnim.Add(this, &Cup::OnPlayInterAnim);
}

void Cup::Init_DoneData() {
  Base::Init_DoneData();
  // Of the drinks that the template shows, only the saved one may stay.
  for (const Ref<Node>& drink : waterList) drink->SetActive(false);
  // SetFull only ever clears this flag, and only for a drink it can show, so a saved name without
  // a matching child leaves the cup empty.
  isEmpty = true;
  ChangeCupState(waterName);
}

void Cup::TouchDown() {
  Base::TouchDown();
  PlaySound(SoundType::myhome_pick_cup);
}

void Cup::TouchUp() {
  Base::TouchUp();
  PlaySound(SoundType::myhome_put_cup);
}

void Cup::ToHitVesselOnDrag() {
  if (isEmpty) {
    for (const auto& machine : HitSth::HitSthOnDrag<IDragAddCupWater_Machine>(*this_Coll2D())) {
      // isEmpty is tested again for each machine because the call may have just filled the cup; a
      // second machine under it then adds nothing.
      if (isEmpty && CanAddWater(machine->waterName())) ChangeCupState(machine->waterName());
    }
    if (!isEmpty) PlaySound(SoundType::addCoffee);
  }
  Base::ToHitVesselOnDrag();
}

void Cup::InTrashReset() {
  Base::InTrashReset();
  ChangeCupState({});
}

// The drink

void Cup::ChangeCupState(std::string theName) {
  waterName = std::move(theName);
  // SetFull receives a view of the member, since theName has already been moved from. "Milk" shows
  // the child "cupMilk", while a name such as "#ff0000" tints the white drink.
  waterName.empty() ? SetEmpty() : SetFull(waterName);
}

Ref<Node> Cup::FindDrink(std::string_view theName) const {
  const std::string childName = std::string(kDrinkPrefix).append(theName);
  const auto found = std::ranges::find(waterList, childName, [](const Ref<Node>& drink) { return drink->Name(); });
  return found == waterList.end() ? Ref<Node>() : *found;
}

bool Cup::CanAddWater(std::string_view theName) { return IsColour(theName) || FindDrink(theName); }

// Hides no other drink, so it relies on the cup being empty beforehand, as Init_DoneData and
// ToHitVesselOnDrag see to.
void Cup::SetFull(std::string_view theName) {
  Ref<Node> drink;
  if (!IsColour(theName)) {
    drink = FindDrink(theName);
  } else if (const std::optional<Color> color = Color::FromHex(theName); color && waterColorSR) {
    waterColorSR->color = *color;
    drink = waterColorSR->node();
  }
  // Reached without a node when the child, the colour's renderer or a readable colour is lacking;
  // isEmpty then keeps its value.
  if (!drink) return;
  isEmpty = false;
  drink->SetActive(true);
}

void Cup::SetEmpty() {
  isEmpty = true;
  for (const Ref<Node>& drink : waterList) drink->SetActive(false);
  // The renderer may have been set by hand to a node outside waterList, so it is hidden
  // separately, and its tint is reset.
  if (waterColorSR) {
    waterColorSR->node().SetActive(false);
    waterColorSR->color = Color::White();
  }
  for (const Ref<Vessel>& vessel : childVessel) {
    // The topping goes with the drink; the emptiness test comes first so that GetLastGoods is
    // asked only when there is one.
    if (vessel.Is<ICupToppingVessel>() && !vessel->childGoodss.empty()) vessel->GetLastGoods()->InTrash();
  }
}

// Being drunk

void Cup::DragToDrink() {
  const Ref<ICharaMouthVessel> mouth = HitSth::_HitMouth_OnDrag(*this).As<ICharaMouthVessel>();
  if (!mouth) return;
  // Emptied first, so the mouth is handed a cup whose drink is already gone.
  ChangeCupState({});
  mouth->EatFood(*this);
}

void Cup::OnPlayInterAnim(const std::string& animName, const std::string& eventName) {
  const auto isMouth = [](const Ref<Vessel>& at) { return at && at->Mytitle == _MyTitleEnum::character_Mouth; };
  // The animation counts only for a cup that has a mouth among wasInVessels; null entries are
  // skipped.
  if (animName == CharaAnimType::drink && eventName == "he" && std::ranges::any_of(wasInVessels, isMouth)) {
    ChangeCupState({});
  }
}

void Bowl::InitAll() {
  Base::InitAll();
  bowlVessel = node().GetBelow<BowlVessel>();
  if (!bowlVessel) return;
  bowlVessel->parBowl = this;
  bowlVessel->onChildAdded.Add(this, [this] { SetBowlCanLadleSoup(false); });
  bowlVessel->onChildRemoved.Add(this, [this] { SetBowlCanLadleSoup(true); });
}

void Bowl::Init_DoneData() {
  Base::Init_DoneData();
  // Sets the starting value, which the two listeners from InitAll then change as goods come and
  // go. A bowl without an inner vessel starts ready.
  SetBowlCanLadleSoup(!bowlVessel || bowlVessel->childGoodss.empty());
}

void Bowl::TouchDown() {
  Base::TouchDown();
  // The argument is true only when there is neither a drink nor goods in the inner vessel.
  PlayCrockerySound(isEmpty && (!bowlVessel || bowlVessel->childGoodss.empty()));
}

}  // namespace tt
