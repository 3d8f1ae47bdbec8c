/*
 * Lets toys cheer up the pets beneath them, and runs the swinging ball and the cat tree. The toy
 * and the wand cast a ray down on each drag and call Animal_Happy on the pets it meets, which
 * ignores repeats while a pet is still happy. The ball keeps one endless tween, built at the
 * start, that taps merely pause and resume.
 */
#include "game/props/pets/pet_toys.h"

#include "engine/physics/physics.h"
#include "engine/skeleton/skeleton.h"
#include "game/props/pets/pet_animal.h"

namespace tt {

DEFINE_TYPE(PetToy);
DEFINE_TYPE(PetToyVes);
DEFINE_TYPE(DouMaoBang);
DEFINE_TYPE(CDC_MaoQiu);
DEFINE_TYPE(CDC_MaoPaJia);

std::vector<Ref<Animal_Ctrl>> PetsBelow(Vec2 point) {
  std::vector<Ref<Animal_Ctrl>> pets;
  for (const RayHit& hit : Physics::RaycastAll(point, Physics::kDown)) {
    if (const Ref<Animal_Ctrl> pet = hit.node().Get<Animal_Ctrl>()) pets.push_back(pet);
  }
  return pets;
}

// Toys

void PetToy::OnTouchDrag() {
  Base::OnTouchDrag();
  for (const Ref<Animal_Ctrl>& pet : PetsBelow(pos())) pet->Animal_Happy();
}

bool PetToyVes::CanInVessel(Goods& goods) { return goods.node().Get<PetToy>() && Base::CanInVessel(goods); }

// The teaser wand

void DouMaoBang::InitAll() {
  Base::InitAll();
  if (!Ska) Ska = node().GetBelow<Skeleton>(Search::All);
  rayPoint = node().Find("RayPoint");
  onTouchDown.Add(this, [this] {
    if (Ska) Ska->Loop("dian");
  });
  onTouchUp.Add(this, [this] {
    if (Ska) Ska->Loop("moren");
  });
}

void DouMaoBang::OnTouchDrag() {
  Base::OnTouchDrag();
  // A wand without a "RayPoint" child casts from its own position.
  const Vec2 tip = rayPoint ? Vec2(rayPoint->Position()) : Vec2(pos());
  for (const Ref<Animal_Ctrl>& pet : PetsBelow(tip)) {
    if (pet->animalType != AnimalType::none) pet->Animal_Happy();
  }
}

// The fuzzy ball

void CDC_MaoQiu::InitAll() {
  Base::InitAll();
  if (fuzzyBall) initialRotation = fuzzyBall->LocalAngles();
  BuildSwing();
  swingTween.Pause();
  onClick.Add(this, &CDC_MaoQiu::Toggle);
}

void CDC_MaoQiu::OnDele() {
  // The swing loops forever, so it never ends by itself and has to be killed here.
  swingTween.Kill();
  Base::OnDele();
}

void CDC_MaoQiu::Toggle() {
  isOpen = !isOpen;
  if (isOpen) {
    ResumeSwing();
  } else {
    PauseSwing();
  }
}

void CDC_MaoQiu::BuildSwing() {
  swingTween.Kill();
  if (!fuzzyBall) return;
  const float half = swingDuration * 0.5f;
  // Both ends are measured from the angle stored in InitAll, so rebuilding in mid-swing does not
  // shift the centre. With z at 10, an angle of 45 and a duration of 1, the ball turns to -35 and
  // then to 55, half a second each.
  const float z = initialRotation.z;
  Node& ball = *fuzzyBall;
  swingTween = Sequence(ball)
                   .Append(Tweens::LocalRotate(ball, {0, 0, z - swingAngle}, half).SetEase(swingEase))
                   .Append(Tweens::LocalRotate(ball, {0, 0, z + swingAngle}, half).SetEase(swingEase))
                   .SetLoops(kLoopForever, LoopType::Yoyo);
}

void CDC_MaoQiu::RestartSwing() {
  BuildSwing();
  swingTween.Play();
}

void CDC_MaoQiu::SetSwingAngle(float newAngle) {
  // The running sequence has its end angles fixed, so a new one must be built.
  swingAngle = newAngle;
  RestartSwing();
}

void CDC_MaoQiu::SetSwingSpeed(float newDuration) {
  swingDuration = newDuration;
  RestartSwing();
}

// The cat tree

CDC_MaoPaJia::CDC_MaoPaJia() { Mytitle = _MyTitleEnum::animal; }

bool CDC_MaoPaJia::CanInVessel(Goods& goods) {
  const Ref<Animal_Ctrl> pet = goods.node().Get<Animal_Ctrl>();
  // IsCat compares a range of enum values, so a new cat must stand between cat_dark and cat_orange
  // to be let in.
  return pet && Animal_Ctrl::IsCat(pet->animalType) && Base::CanInVessel(goods);
}

}  // namespace tt
