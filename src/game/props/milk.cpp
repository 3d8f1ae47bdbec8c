/*
 * Water and powder reach a bottle by polling: while a filler is on, a routine looks at fixed
 * intervals for the bottles its collider touches and calls the chosen add method on them. The tap,
 * the pot and the tin differ in when they start and stop that routine and in what they show
 * meanwhile. The bottle keeps two flags, and its look follows from them.
 */
#include "game/props/milk.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/enums/sound_type.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/delay.h"
#include "game/goods/goods.h"
#include "game/touch/my_global.h"
#include "game/vessels/hit_sth.h"

namespace tt {

DEFINE_TYPE(Bb_NaiFenStateCheck);
DEFINE_TYPE(BottleFiller);
DEFINE_TYPE(Bb_AddWater);
DEFINE_TYPE(Bb_NaiFenGai);
DEFINE_TYPE(Bb_NaiFenNew);

namespace {

constexpr Color kWater{0.5f, 1, 1, 1};
constexpr float kPuffDelay = 0.2f;
constexpr float kWaterPeriod = 0.2f, kPowderPeriod = 0.3f;

}  // namespace

void ShowMilkPuff(Vec3 position) {
  SpawnManager::CreatEffect(EffectBaseIdType::smoke_food_white, MyGlobal::activeRoom_Tf(), position);
}

// The bottle

void Bb_NaiFenStateCheck::Add(bool& has) {
  // exchange sets the flag and returns its old value, so a bottle held under the tap reacts at the
  // first tick and ignores the later ones.
  if (std::exchange(has, true)) return;
  SetState();
  PlaySound(hasWater && hasNai ? SoundType::sparkle : SoundType::pour);
  ThisDelayCall(this, kPuffDelay, [this] { ShowMilkPuff(node().Position()); });
}

void Bb_NaiFenStateCheck::Drinked() {
  hasWater = hasNai = false;
  SetState();
}

void Bb_NaiFenStateCheck::SetState() {
  // Powder is seen as such only while dry. Once water is in, the liquid shows instead, white with
  // powder and tinted kWater without.
  obj_naifen->SetActive(hasNai && !hasWater);
  obj_naiye->node().SetActive(hasWater);
  obj_naiye->color = hasNai ? Color::White() : kWater;
}

// What fills it

void BottleFiller::StartFilling(float period, Fill fill) {
  StopFilling();
  filling = StartRoutine(KeepFilling(period, fill));
}

Task BottleFiller::KeepFilling(float period, Fill fill) {
  for (;;) {
    // The wait comes before the look, so a pot let go within 0.3 seconds adds nothing. The loop
    // has no end of its own and runs until the routine is stopped.
    co_await Seconds(period);
    for (const auto& bottle : HitSth::HitSthOnDrag<Bb_NaiFenStateCheck>(*this_Coll2D)) std::invoke(fill, *bottle);
  }
}

void Bb_AddWater::ClickF() {
  Turn(!isOpen);
  PlaySound(isOpen ? SoundType::squirt : SoundType::drip);
}

void Bb_AddWater::Turn(bool on) {
  isOpen = on;
  objWater->SetActive(on);
  on ? StartFilling(kWaterPeriod, &Bb_NaiFenStateCheck::AddWater) : StopFilling();
}

void Bb_NaiFenGai::Start() {
  Goods& pot = node().Require<Goods>();
  pot.onTouchDown.Add(this, &Bb_NaiFenGai::TouchDown);
  pot.onTouchDragMoving.Add(this, &Bb_NaiFenGai::Draging);
  pot.onTouchUp.Add(this, &Bb_NaiFenGai::TouchUp);
}

// Filling begins with the touch itself, while the look changes at the first drag move, so a pot
// held still over a bottle fills it too.
void Bb_NaiFenGai::TouchDown() { StartFilling(kPowderPeriod, &Bb_NaiFenStateCheck::AddNaiFen); }

void Bb_NaiFenGai::Draging() {
  if (!opend) ShowPouring(true);
}

void Bb_NaiFenGai::TouchUp() {
  ShowPouring(false);
  StopFilling();
}

void Bb_NaiFenGai::ShowPouring(bool pouring) {
  opend = pouring;
  for (const Ref<Node>& each : dragingOpenObjs) each->SetActive(pouring);
  for (const Ref<Node>& each : dragingHideObjs) each->SetActive(!pouring);
}

void Bb_NaiFenNew::Start() {
  Goods& tin = node().Require<Goods>();
  tin.onTouchClick.Add(this, &Bb_NaiFenNew::ClickF);
  tin.onTouchDown.Add(this, &Bb_NaiFenNew::TouchDown);
  tin.onTouchUp.Add(this, &Bb_NaiFenNew::TouchUp);
}

void Bb_NaiFenNew::OnEnable() {
  SetOpen(false);
  ShowPouring(false);
}

void Bb_NaiFenNew::ClickF() {
  SetOpen(!isOpen);
  PlaySound(SoundType::pop);
}

void Bb_NaiFenNew::TouchDown() {
  // ClickF starts no pouring itself, so an opened tin pours from the next touch on.
  if (!isOpen) return;
  ShowPouring(true);
  StartFilling(kPowderPeriod, &Bb_NaiFenStateCheck::AddNaiFen);
}

void Bb_NaiFenNew::TouchUp() {
  ShowPouring(false);
  StopFilling();
}

void Bb_NaiFenNew::SetOpen(bool open) {
  isOpen = open;
  obj_close->SetActive(!open);
  obj_open->SetActive(open);
}

void Bb_NaiFenNew::ShowPouring(bool pouring) {
  obj_pool->SetActive(pouring);
  obj_normal->SetActive(!pouring);
}

}  // namespace tt
