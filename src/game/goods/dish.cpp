/*
 * Lets a plate feed what lies on it: on release, the first thing in its DishVessel is tried on a
 * mouth, and only if that fails does the plate go through its base class's release.
 */
#include "game/goods/dish.h"

#include <algorithm>

#include "game/core/audio/audio_manager.h"
#include "game/core/enums/sound_type.h"
#include "game/vessels/chara_inside_vessel.h"
#include "game/vessels/hit_sth.h"
#include "game/vessels/holding_vessels.h"

namespace tt {

DEFINE_TYPE(Dish);
DEFINE_TYPE(DishCorver);

namespace {

/// An emptied plate is put down this far in front of the eater's feet.
constexpr float kBeforeTheEater = 0.1f;

}  // namespace

void PlayCrockerySound(bool isBare) {
  if (!isBare) return PlayClickSound();
  PlaySound(AudioManager::RandomSoundType({SoundType::clickEmptyDish1, SoundType::clickEmptyDish2}));
}

void Dish::InitAll() {
  Base::InitAll();
  dishVessel = node().GetBelow<DishVessel>();
  onTouchClick.Add(this, [this] {
    if (IsBare()) PlayCrockerySound(true);
  });
}

// A plate with no DishVessel below it counts as bare too, so dishVessel may be used wherever this
// is false.
bool Dish::IsBare() const { return !dishVessel || dishVessel->childGoodss.empty(); }

void Dish::TouchDown() {
  Base::TouchDown();
  PlayCrockerySound(IsBare());
}

void Dish::ToHitAllVessel() {
  constexpr _MyTitleEnum kMouth = _MyTitleEnum::character_Mouth;
  const Ref<Goods> served = IsBare() ? Ref<Goods>() : dishVessel->childGoodss.front();
  const bool isEdible = served && std::ranges::count(served->hitCharaTitles, kMouth) > 0;
  // The food is tested for a mouth, not the plate. With the eater at y 2, the plate is then put
  // down at y 1.9.
  if (const Ref<CharaInsideVessel> mouth = isEdible ? HitSth::HitCharaVessel(*served, {kMouth}) : nullptr) {
    return HitVessel(Vec2(mouth->insideVesselPar()->OwnerNode().Position()) - Vec2(0, kBeforeTheEater));
  }
  Base::ToHitAllVessel();
}

}  // namespace tt
