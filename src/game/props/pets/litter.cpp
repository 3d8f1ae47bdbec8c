/*
 * Covers the cat's litter from box to bin, and items that pour while they are held. A cat that
 * settles in the box leaves a dropping; the dragged scoop finds it with a ray, carries it in its
 * blade vessel and hands it to a bin found the same way. `isFull` and `isMaoShi` keep the scoop's
 * steps in order across the delayed hand-overs. TiltAndPour does the tilting for both pouring
 * components.
 */
#include "game/props/pets/litter.h"

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/delay.h"
#include "game/props/pets/pet_animal.h"
#include "game/touch/touch_sign.h"
#include "game/vessels/trash.h"

namespace tt {

DEFINE_TYPE(MaoShaVes);
DEFINE_TYPE(MaoShi);
DEFINE_TYPE(MaoChan);
DEFINE_TYPE(MaoChanVes);
DEFINE_TYPE(CDC_MaoShaBag);
DEFINE_TYPE(DragRotateZPlayEffect);

namespace {

constexpr std::string_view kBlush = "hongyunlian";
/// The scoop hands a dropping over, to its blade or to the bin, this long after it found it.
constexpr float kHandOverSeconds = 0.2f;
constexpr float kTiltDelay = 0.1f, kTiltSeconds = 0.2f;

}  // namespace

// The litter box

MaoShaVes::MaoShaVes() { Mytitle = _MyTitleEnum::animal; }

void MaoShaVes::InitAll() {
  Base::InitAll();
  onChildAddedFin.Add(this, &MaoShaVes::OnSettled);
}

bool MaoShaVes::CanInVessel(Goods& goods) {
  const Ref<Animal_Ctrl> pet = goods.node().Get<Animal_Ctrl>();
  return pet && Animal_Ctrl::IsCat(pet->animalType) && Base::CanInVessel(goods);
}

void MaoShaVes::OnSettled(Goods& goods) {
  const Ref<Animal_Ctrl> cat = goods.node().Get<Animal_Ctrl>();
  if (!cat) return;
  cat->PlayAnim(kBlush);
  // The first child marks the spot, so it must stay first; without children the box's own position
  // serves.
  const Vec3 spot = node().ChildCount() > 0 ? node().Child(0).Position() : node().Position();
  if (!SpawnManager::CreateObject(kDroppingId, node(), spot)) Log::Error("the litter box could not make a dropping");
}

// The scoop

MaoChan::MaoChan() {
  // The scoop itself is never binned: only what it carries is.
  std::erase(hitTitles, _MyTitleEnum::trash);
}

void MaoChan::InitAll() {
  Base::InitAll();
  rayPoint = node().Find("RayPoint");
  if (!maoChanVes) maoChanVes = node().GetBelow<MaoChanVes>(Search::All);
  // After the blade is emptied `isFull` stays true until the finger lifts, so one drag cannot
  // empty a dropping and then take another.
  onTouchUp.Add(this, [this] {
    if (!isMaoShi) isFull = false;
  });
}

void MaoChan::OnTouchDrag() {
  Base::OnTouchDrag();
  const Vec2 tip = rayPoint ? Vec2(rayPoint->Position()) : Vec2(pos());
  // The ray runs down from the tip and gathers all it meets, so a dropping or a bin behind other
  // things is found too.
  const std::vector<RayHit> hits = Physics::RaycastAll(tip, Physics::kDown);
  if (!isFull) {
    for (const RayHit& hit : hits) {
      Log::Debug("--hits[i].collider->{}", hit.node().Name());
      if (const Ref<MaoShi> dropping = hit.node().Get<MaoShi>()) Scoop(*dropping);
    }
  } else if (isMaoShi) {
    for (const RayHit& hit : hits) {
      if (const Ref<Trash> bin = hit.node().Get<Trash>()) Empty(*bin);
    }
  }
}

void MaoChan::Scoop(MaoShi& dropping) {
  // Set before the delay, so that the next drag step does not scoop again while the dropping is on
  // its way.
  isFull = true;
  isMaoShi = true;
  dropping.OutVessel(true);
  // The dropping may be gone when the delay ends, so a Ref is kept and tested then.
  const Ref<MaoShi> taken = dropping;
  DelayCall(this, kHandOverSeconds, [this, taken] {
    if (taken && maoChanVes) maoChanVes->InVessel(*taken);
  });
}

void MaoChan::Empty(Vessel& bin) {
  // The drag can call this at every step over a bin. In the 0.2 seconds after a scoop the blade is
  // still empty, and there is nothing to hand over yet.
  if (!maoChanVes || maoChanVes->childGoodss.empty()) return;
  const Ref<Goods> dropping = maoChanVes->childGoodss.front();
  if (!dropping) return;
  dropping->OutVessel(true);
  const Ref<Vessel> target = bin;
  DelayCall(this, kHandOverSeconds, [this, dropping, target] {
    isMaoShi = false;
    if (dropping && target) target->InVessel(*dropping);
  });
}

bool MaoChanVes::CanInVessel(Goods& goods) { return goods.node().Get<MaoShi>() && Base::CanInVessel(goods); }

bool MaoChanVes::InitInVessel(Goods& goods) {
  const bool placed = Base::InitInVessel(goods);
  // A dropping saved in the blade is still being carried; a scoop that forgot it would neither empty it nor let it go.
  if (const Ref<MaoChan> scoop = node().GetAbove<MaoChan>(); placed && scoop) {
    scoop->isFull = true;
    scoop->isMaoShi = true;
  }
  return placed;
}

// Pouring

void TiltAndPour::SetUp(Node& item) {
  if (!effect) {
    if (const Ref<ParticleSystem> particles = item.GetBelow<ParticleSystem>(Search::All)) effect = particles->node();
  }
  if (effect) effect->SetActive(false);
}

void TiltAndPour::Tilt(Component& owner, Ref<Node> tilting, float angle) {
  rotate_Tween.Kill();
  if (!tilting) return;
  // The effect shows 0.3 seconds after the touch: 0.1 of delay and 0.2 of turning.
  rotate_Tween =
      Tweens::LocalRotate(*tilting, {0, 0, angle}, kTiltSeconds).SetDelay(kTiltDelay).OnComplete(&owner, [this] {
        if (effect) effect->SetActive(true);
      });
}

void TiltAndPour::Untilt(Ref<Node> tilting) {
  // An item let go within those 0.3 seconds must not start pouring: the kill stops the turn whose
  // end would show the effect.
  rotate_Tween.Kill();
  if (effect) effect->SetActive(false);
  if (tilting) rotate_Tween = Tweens::LocalRotate(*tilting, Vec3(0), kTiltSeconds);
}

void CDC_MaoShaBag::Start() {
  Base::Start();
  pour.effect = effect;
  pour.SetUp(node());
  // The effect that SetUp may have found goes back into the field, so both name one node.
  effect = pour.effect;
  onTouchDown.Add(this, [this] { pour.Tilt(*this, dragRotateTf, dragRotateZ); });
  onTouchUp.Add(this, [this] { pour.Untilt(dragRotateTf); });
}

void DragRotateZPlayEffect::Start() {
  pour.effect = effect;
  pour.SetUp(node());
  effect = pour.effect;
  const Ref<ITouchItem> sign = node().Get<ITouchItem>();
  // Without a touch item on this same node nothing tilts, and the effect stays hidden.
  if (!sign) return;
  sign->onTouchDown.Add(this, [this] { pour.Tilt(*this, dragRotateTf, DragRotate_Z); });
  sign->onTouchUp.Add(this, [this] { pour.Untilt(dragRotateTf); });
}

}  // namespace tt
