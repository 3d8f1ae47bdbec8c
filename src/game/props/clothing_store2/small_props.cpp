/*
 * These props work separately and share no state. The hat box and the phone act on taps, the belt
 * moves its nodes from the frame update, and the two vessels decide in CanInVessel what they
 * accept.
 */
#include "game/props/clothing_store2/small_props.h"

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "game/characters/baby.h"
#include "game/characters/character.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/head_wear.h"
#include "game/props/pets.h"

namespace tt {

DEFINE_TYPE(cs2_HatBox);
DEFINE_TYPE(cs2_Iphone);
DEFINE_TYPE(cs2_MoveLoop);
DEFINE_TYPE(cs2_VesselChara);
DEFINE_TYPE(cs2_VesselWithoutLimitNames);

namespace {

constexpr int kSparkleEffect = 2028;

}  // namespace

// The hat box

void cs2_HatBox::InitAll() {
  Base::InitAll();
  onTouchClick.Add(this, &cs2_HatBox::TouchClickFunc);
}

void cs2_HatBox::TouchClickFunc() {
  // lstT starts far in the past, so the first tap passes.
  if (Time::Now() - lstT < kTapGuardSeconds) return;
  lstT = Time::Now();
  const Vec3 at = pos();
  const Ref<Goods> hat = SpawnManager::CreateObject(kHatId, node().Parent(), at).Get<Goods>();
  // The box is thrown away last, so a failed spawn leaves it standing.
  if (!hat) return Log::Error("goods {} is no hat", kHatId);
  hat->SetPos(at);
  hat->HitVessel();
  hat->canRebuild = false;
  if (const Ref<TouShi> worn = hat->node().Get<TouShi>(); worn && !randomNames.empty()) {
    worn->ChangeClothes(Random::Pick(randomNames));
  }
  SpawnManager::CreateObject_Temp(kSparkleEffect, {}, hat->pos());
  InTrash();
}

// The phone

void cs2_Iphone::Start() {
  Base::Start();
  index = 0;
  onTouchClick.Add(this, &cs2_Iphone::OnTouchClickFunc);
  for (size_t i = 0; i < changeObjs.size(); ++i) {
    if (changeObjs[i]) changeObjs[i]->SetActive(static_cast<int>(i) == index);
  }
}

void cs2_Iphone::OnTouchClickFunc() {
  const int count = static_cast<int>(changeObjs.size());
  if (count == 0) return;
  // With one screen, the step below would hide it and show it again at once, so it is toggled
  // instead.
  if (count == 1) {
    if (changeObjs[0]) changeObjs[0]->SetActive(!changeObjs[0]->ActiveSelf());
    return;
  }
  if (changeObjs[index]) changeObjs[index]->SetActive(false);
  // With three screens, index 2 goes to (2 + 1) % 3 = 0.
  index = (index + 1) % count;
  if (changeObjs[index]) changeObjs[index]->SetActive(true);
}

// The drifting belt

void cs2_MoveLoop::Start() { move = true; }

void cs2_MoveLoop::OnDestroy() { move = false; }

void cs2_MoveLoop::Update() {
  // Delta covers a single frame, so changing kFramesPerStep also changes the speed.
  if (!move || Time::Frame() % kFramesPerStep != 0) return;
  for (const Ref<Node>& drifter : moves) {
    if (!drifter) continue;
    drifter->SetPosition(drifter->Position() + moveSpeed * Time::Delta());
    // Only x is compared, so the loop works for drift to the right. The overshoot is dropped, as
    // the node lands exactly on startPos.
    if (endPos && startPos && drifter->Position().x > endPos->Position().x) drifter->SetPosition(startPos->Position());
  }
}

// The grown-ups' place

cs2_VesselChara::cs2_VesselChara() { Mytitle = _MyTitleEnum::justCharacter; }

bool cs2_VesselChara::CanInVessel(Goods& goods) {
  const auto* person = dynamic_cast<Character*>(&goods);
  return person && !person->CurMakeData.IsChild();
}

// The vessel that refuses by name

bool cs2_VesselWithoutLimitNames::CanInVessel(Goods& goods) {
  // Babies and pets are settled here and reach neither the name list nor the base check.
  if (goods.node().Get<Ho_Baby>()) return canInBaby;
  if (goods.node().Get<Ho_Pet>()) return canInPet;
  const std::string& name = goods.node().Name();
  for (const std::string& part : withoutLimitNames) {
    const std::string_view trimmed = Trimmed(part);
    // A part matches anywhere in the name, with case counting: "Hat" refuses "RedHat1" but not
    // "hat".
    if (name.find(trimmed) != std::string::npos) return false;
  }
  return Base::CanInVessel(goods);
}

}  // namespace tt
