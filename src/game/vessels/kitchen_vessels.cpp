/*
 * Runs a soup, a fire and a grill by hooking their reactions to the vessel's child events in
 * Start. Soup and fire both end in Consume, which shrinks the goods and then bins it, while the
 * grill leaves its food whole and only adds steam and sound.
 */
#include "game/vessels/kitchen_vessels.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "game/core/entity/effect.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/delay.h"
#include "game/goods/food.h"
#include "game/vessels/hit_sth.h"

namespace tt {

DEFINE_TYPE(ColorSoupVessel);
DEFINE_TYPE(FireplaceVessel);
DEFINE_TYPE(BarbecueVessel);

namespace {

constexpr float kConsumeSeconds = 1;
constexpr float kMeltDelay = 0.3f;
constexpr float kCalmSparks = 2, kFlaringSparks = 8;

// Binning waits for the shrinking to finish: with the soup's delay of 0.3 the goods is gone after
// 1.3 seconds, in the fire after 1.
void Consume(Goods& goods, float delay) {
  HitSth::ShrinkAway(goods, kConsumeSeconds).SetDelay(delay).OnComplete(&goods, [goods = Ref(goods)] {
    goods->onInTrash();
  });
}

}  // namespace

void ColorSoupVessel::Start() {
  Base::Start();
  onChildAdded.Add(this, &ColorSoupVessel::Dissolve);
  // Shows the stored colour from the start, before any new food has tinted the soup.
  soup_SR->color = soupColor;
}

void ColorSoupVessel::Dissolve(Goods& goods) {
  goods.LockTouch();
  // Foods lying on the goods are locked too, or they could be pulled off while it melts.
  for (const Ref<Food>& food : goods.node().GetAllBelow<Food>()) food->LockTouch();
  // Black stands for a food that leaves no colour. It melts all the same, as does a goods that is
  // no food.
  if (const Ref<Food> food = goods.node().Get<Food>(); food && food->foodInfo().color != Color::Black()) {
    soupColor = food->foodInfo().color;
    // A second food may arrive during the first one's tint, and two tweens would then pull at the
    // same colour.
    tint.Kill();
    tint = Tweens::Tint(*soup_SR, soupColor, kConsumeSeconds).SetDelay(kMeltDelay);
    // Reads soupColor when the delay is over, so after two quick foods the smoke takes the later
    // colour.
    if (hotSmokePart) ThisDelayCall(this, kConsumeSeconds, [this] { hotSmokePart->startColor = soupColor; });
  }
  Consume(goods, kMeltDelay);
}

void FireplaceVessel::Start() {
  Base::Start();
  if (!fireSkAnim) fireSkAnim = node().GetBelow<Skeleton>();
  if (!firePart) firePart = node().Child("fire").Require<ParticleSystem>();
  fireSkAnim->onComplete.Add(this, &FireplaceVessel::OnAnimationEventHandler);
  fireSkAnim->Loop("hd");
  onChildAddedFin.Add(this, &FireplaceVessel::Burn);
}

bool FireplaceVessel::CanInVessel(Goods& goods) { return goods.CanInTrash() && Base::CanInVessel(goods); }

void FireplaceVessel::Burn(Goods& goods) {
  SetFlaring(true);
  Consume(goods, 0);
}

void FireplaceVessel::OnAnimationEventHandler(TrackEntry& trackEntry) {
  // The calm flames may come round once more while they blend into a flare.
  if (fireSkAnim->Current().get() == &trackEntry) SetFlaring(false);
}

void FireplaceVessel::SetFlaring(bool isFlaring) {
  // Raised on each call, even if the flames were already in that state.
  ChangeFire(isFlaring);
  firePart->rate = isFlaring ? kFlaringSparks : kCalmSparks;
  if (isFlaring) {
    PlaySound(flareSound);
    fireSkAnim->Play("dj");
  } else if (fireSkAnim->CurrentName() != "hd") {
    fireSkAnim->Loop("hd");
  }
}

void BarbecueVessel::Start() {
  Base::Start();
  onChildAdded.Add(this, &BarbecueVessel::Grill);
  onChildRemoved.Add(this, [this] {
    // The removal is already done when this event comes, so an empty list means the last goods has
    // left.
    if (childGoodss.empty()) StopSizzling();
  });
}

void BarbecueVessel::Grill(Goods& goods) {
  if (!goods.IsFood()) return;
  // The steam belongs to the food, and goes wherever that does.
  if (!goods.node().GetBelow<Qob_FoodHotSteamEffect>()) {
    const Vec3 middle{goods.this_Coll2D()->Bounds().Center(), goods.pos().z};
    SpawnManager::CreatEffect(EffectBaseIdType::hotSmoke, goods.node(), middle);
  }
  // One looping sound serves the whole grill, however many foods lie on it.
  if (audioId == kNoSound) audioId = PlaySound(soundType, true);
}

void BarbecueVessel::StopSizzling() {
  // Clearing the id makes a second stop harmless and lets the next food start the sound again.
  if (audioId != kNoSound) StopSound(std::exchange(audioId, kNoSound));
}

}  // namespace tt
