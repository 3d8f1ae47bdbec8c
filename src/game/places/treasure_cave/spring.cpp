/*
 * Runs a spring, its cups, a ship and the fish around them. The stream polls its collider on a
 * timer and fills a cup it has met at two checks running. A cup notes the drinker's idle motion
 * before a drink begins, and once emptied it shows an effect at the mouth and a face on the
 * drinker, then returns to that idle. The ship masks goods as they enter and unmasks them as they
 * leave. The fish and the shoal move by endless tweens and routines, which have to be stopped when
 * their nodes go.
 */
#include "game/places/treasure_cave/spring.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "engine/skeleton/skeleton.h"
#include "game/characters/actor.h"
#include "game/core/audio/sound.h"
#include "game/core/enums/sound_type.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/anim_names.h"
#include "game/vessels/hit_sth.h"

namespace tt {

DEFINE_TYPE(TreasureCaveQuanShui);
DEFINE_TYPE(RM_QuanShui);
DEFINE_TYPE(TC_Cup);
DEFINE_TYPE(Ship_Vessel);
DEFINE_TYPE(TCFishSwim);
DEFINE_TYPE(TCYuqun);

namespace {

/// How far above the mouth the start's puff shows.
constexpr float kPuffRise = 1;

}  // namespace

// The stream

void RM_QuanShui::OnEnable() {
  if (!water_Coll) {
    if (const Ref<Node> stream = node().Find("WaterColl")) water_Coll = stream->Get<Collider>();
  }
  // Stopping the earlier run first keeps a repeated enable from leaving two loops filling cups.
  filling.Stop();
  filling = StartRoutine(AddWater(), "AddWater");
}

// Forgetting the last check means a cup still standing in the stream after a re-enable has to be
// seen twice afresh.
void RM_QuanShui::OnDisable() {
  filling.Stop();
  inStream.clear();
  canAddWater = false;
}

std::vector<Ref<Cup>> RM_QuanShui::CupsInStream() const {
  return water_Coll ? HitSth::HitSthOnDrag<Cup>(*water_Coll) : std::vector<Ref<Cup>>();
}

// With checks at 0, 0.5 and 1 second, a cup that enters at 0.2 is noted at 0.5 and filled at 1.
Task RM_QuanShui::AddWater() {
  while (true) {
    if (canAddWater) {
      for (const Ref<Cup>& cup : CupsInStream()) {
        if (!cup || std::ranges::find(inStream, cup) == inStream.end()) continue;
        // A filled cup stays in the list while it is held there, so this test is what keeps it
        // from being filled again at the next check.
        if (!cup->isEmpty || !cup->CanAddWater(waterName)) continue;
        PlaySound(SoundType::addCoffee);
        cup->ChangeCupState(waterName);
      }
    }
    // Has to follow the filling: refreshed earlier, the list would hold the cups just found and
    // the two-check rule would pass at once.
    inStream = CupsInStream();
    canAddWater = !inStream.empty();
    co_await Seconds(kCheckSeconds);
  }
}

// The cups

// Her own characters and the townsfolk drink at their mouths, a baby at its own.
Ref<Vessel> TC_Cup::Mouth() const {
  // Takes the first match in list order, by title or by interface, and skips references that are
  // empty.
  const auto mouth = std::ranges::find_if(wasInVessels, [](const Ref<Vessel>& at) {
    return at && (at->Mytitle == _MyTitleEnum::character_Mouth || at.Is<IMouth>());
  });
  return mouth == wasInVessels.end() ? Ref<Vessel>() : *mouth;
}

// With no mouth or no actor above it, the name noted earlier stays as it is.
void TC_Cup::RememberDrinker() {
  const Ref<Vessel> mouth = Mouth();
  const Ref<Actor> drinker = mouth ? mouth->node().GetAbove<Actor>() : nullptr;
  if (drinker) curretnCharacterStateDefAnim = drinker->stateDefAnim;
}

// A motion that is under way with the cup remembers her idle motion as it began, so that she goes back to it.
void TC_Cup::OnPlayInterAnim(const std::string& animName, const std::string& eventName) {
  RememberDrinker();
  Base::OnPlayInterAnim(animName, eventName);
}

void TC_Cup::DragToDrink() {
  RememberDrinker();
  Base::DragToDrink();
}

// However the drink went, down her throat or a baby's, the drinker reacts; a cup that was empty already does not.
void TC_Cup::SetEmpty() {
  // Read before the base call, since afterwards the flag could no longer tell a finished drink
  // from a cup that was already empty.
  const bool wasFull = !isEmpty;
  Base::SetEmpty();
  if (wasFull) React();
}

// The effect needs just a mouth; the face also needs an actor above it. For a mouth at y 2, the
// sparkle shows at 2 and the puff at 3.
void TC_Cup::React() {
  const Ref<Vessel> mouth = Mouth();
  if (!mouth) return;
  const Vec3 at = mouth->node().Position() + Vec3(0, good ? 0 : kPuffRise, 0);
  const GoData shown = SpawnManager::CreateObject_Temp(good ? kGoodSparkle : kBadPuff, mouth->node(), at);
  if (shown && shown.obj) shown.obj->SetLocalScale(Vec3(1));
  const Ref<Actor> drinker = mouth->node().GetAbove<Actor>();
  if (!drinker) return;
  const std::string_view face = good ? kGoodFace : kBadFace;
  // Without a remembered idle the face is played alone, so no empty animation name is handed on.
  if (curretnCharacterStateDefAnim.empty()) {
    drinker->PlayAnim_Back({face});
  } else {
    drinker->PlayAnim_Back({face, curretnCharacterStateDefAnim});
  }
}

// The ship

void Ship_Vessel::InitAll() {
  Base::InitAll();
  EventManager::Register(EventID::CloseLoading, this, &Ship_Vessel::OnClosing);
}

void Ship_Vessel::OnClosing() { Mask(node(), MaskInteraction::VisibleOutsideMask); }

void Ship_Vessel::InVessel(Goods& goods, Vec3 dropPos) {
  Mask(goods.node(), MaskInteraction::VisibleOutsideMask);
  Base::InVessel(goods, dropPos);
}

void Ship_Vessel::OutVessel(Goods& goods) {
  Mask(goods.node(), MaskInteraction::None);
  Base::OutVessel(goods);
}

void Ship_Vessel::Mask(Node& under, MaskInteraction mask) {
  for (const Ref<Renderer>& renderer : under.GetAllBelow<Renderer>()) renderer->maskInteraction = mask;
}

// The fish

void TCFishSwim::Start() {
  // Noted before the routine starts, because the swimming targets are measured from it.
  swimBasePos = node().LocalPosition();
  skAnim = node().GetBelow<Skeleton>();
  if (skAnim) defAnimName = std::string(skAnim->CurrentName());
  swimCoro = Routines::StartLasting(*this, Swim());
}

// The bob loops forever and the routine has no end of its own, so both must be stopped here.
void TCFishSwim::OnDestroy() {
  swimCoro.Stop();
  idleTween.Kill();
  moveTween.Kill();
}

// Measured from the start, not from the present spot, so the fish cannot wander off: from (1, 0)
// with a range of (4, 2), x stays within -3 to 5 and y within -2 to 2.
Vec3 TCFishSwim::GetNextPoint_Local() const {
  return swimBasePos + Vec3(Random::Range(-swimRange.x, swimRange.x), Random::Range(-swimRange.y, swimRange.y), 0);
}

// Our fish are drawn facing left.
void TCFishSwim::SwimDirection(bool isRight) { node().SetLocalScale(Vec3(isRight ? -1 : 1, 1, 1)); }

void TCFishSwim::OnClick() {
  if (!skAnim || !skAnim->HasAnimation("dian")) return;
  skAnim->Play("dian");
  if (!defAnimName.empty()) skAnim->Queue(defAnimName, true);
}

Task TCFishSwim::Swim() {
  constexpr float kBob = 0.1f;
  constexpr Vec2 kBobSeconds{0.7f, 1.2f}, kBobDelay{0, 0.3f}, kRestSeconds{3, 5};
  while (true) {
    const Vec3 next = GetNextPoint_Local();
    SwimDirection(node().LocalPosition().x < next.x);
    // The bob also drives y and would pull against the coming move.
    idleTween.Kill();
    // Four units at speed 2 take 2 seconds. The floor of 0.01 keeps a speed of zero from dividing
    // by zero.
    const float seconds = glm::distance(node().LocalPosition(), next) / std::max(swimSpeed, 0.01f);
    moveTween = Tweens::LocalMove(node(), next, seconds).SetEase(Ease::InOutSine);
    co_await Seconds(seconds);
    idleTween = Tweens::LocalMoveY(node(), node().LocalPosition().y + kBob, Random::Range(kBobSeconds.x, kBobSeconds.y))
                    .SetLoops(kLoopForever, LoopType::Yoyo)
                    .SetDelay(Random::Range(kBobDelay.x, kBobDelay.y))
                    .SetEase(Ease::InOutSine);
    co_await Seconds(Random::Range(kRestSeconds.x, kRestSeconds.y));
    OnClick();
  }
}

// The shoal

void TCYuqun::Start() { Cross(); }

// Hands over to Back at the far side, which hands over here again, so one round takes 22 seconds.
// The first leg starts wherever the shoal was placed and still takes the full time.
void TCYuqun::Cross() {
  crossing = Tweens::LocalMoveX(node(), targetX, kThereSeconds).SetEase(Ease::Linear).OnComplete(this, [this] {
    node().SetLocalScale(Vec3(-1, 1, 1));
    Back();
  });
}

void TCYuqun::Back() {
  crossing = Tweens::LocalMoveX(node(), initX, kBackSeconds).SetEase(Ease::Linear).OnComplete(this, [this] {
    node().SetLocalScale(Vec3(1, 1, 1));
    Cross();
  });
}

}  // namespace tt
