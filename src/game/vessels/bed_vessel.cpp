/*
 * Puts a sleeper to bed and keeps sound, particles and sleep state in step with who lies there.
 * The vessel's added and removed events lead to ChildAdded and ChildRemoved, while HowDoInVessel
 * moves the body to a spot worked out from the anchor. The handle of the running sound is shared
 * state, and it has to be given back through StopSnoring before a new one is stored.
 */
#include "game/vessels/bed_vessel.h"

#include "game/core/audio/audio_manager.h"
#include "game/core/enums/sound_type.h"
#include "game/goods/goods.h"
#include "game/goods/human_size.h"
#include "game/touch/my_coll_button.h"
#include "game/vessels/hit_sth.h"

namespace tt {

DEFINE_TYPE(Bed_Vessel);

namespace {

constexpr float kQuiltSeconds = 0.5f;
constexpr float kLieDownSeconds = 0.3f;
/// A child lies this much higher up, so that its head reaches the pillow.
constexpr float kChildRaise = 0.8f;

}  // namespace

Bed_Vessel::Bed_Vessel() {
  pointCount = 1;
  maxCount = 1;
  onlyInclude = true;
}

void Bed_Vessel::InitAll() {
  Base::InitAll();
  z_Particle = node().FindDeep("Z_Particle");
  if (z_Particle) z_Particle->SetActive(false);
  onChildAdded.Add(this, &Bed_Vessel::ChildAdded);
  onChildRemoved_B.Add(this, &Bed_Vessel::ChildRemoved);
  // A bed without a quilt gets no button, so ToggleQuilt can rely on both being there.
  if (!quilt) return;
  myCollButton = node().Require<MyCollButton>();
  myCollButton->onTouchClick.Add(this, &Bed_Vessel::ToggleQuilt);
}

void Bed_Vessel::ToggleQuilt() {
  isOpened = !isOpened;
  // Taps are refused until the tween ends, so the quilt cannot turn round halfway.
  myCollButton->canClick = false;
  Tweens::Scale(*quilt, isOpened ? openScale : Vec3(1), kQuiltSeconds).OnComplete(this, [this] {
    myCollButton->canClick = true;
  });
}

bool Bed_Vessel::CanInVessel(Goods& goods) { return Ref(goods).Is<IHumanSize>() && Base::CanInVessel(goods); }

bool Bed_Vessel::InitInVessel(Goods& goods) {
  if (!Base::InitInVessel(goods)) return false;
  // Someone who starts out in the bed is put to sleep from here.
  ChildAdded(goods);
  return true;
}

Node& Bed_Vessel::Anchor() const { return pointCount == 1 ? node().Child(0) : node(); }

Vec3 Bed_Vessel::SortedSpotFor(Goods& goods) {
  const Vec3 spot = HitSth::SortingGoods(this, node().ToLocal(Anchor().Position()), goods);
  // A defScale.y of 0.7 counts as a child and is raised by 0.8; exactly 1 counts as grown up and
  // is not.
  const bool isChild = goods.defScale.y < 1;
  return spot + Vec3(0, isChild ? kChildRaise : 0, 0);
}

void Bed_Vessel::HowDoInVessel(Goods& goods, Vec3 /*dropPos*/) {
  goods.KillMoveTweens();
  goods.move_Tween = Tweens::LocalMove(goods.node(), SortedSpotFor(goods), kLieDownSeconds)
                         .OnComplete(this, [this, sleeper = Ref(goods)] { onChildAddedFin(*sleeper); });
  goods.rotateTween = Tweens::LocalRotate(goods.node(), Anchor().LocalAngles(), kLieDownSeconds);
}

void Bed_Vessel::SettleAsAuthored(Goods& goods) {
  goods.SetLocalPos(SortedSpotFor(goods));
  goods.SetLocalAngle(Anchor().LocalAngles());
}

void Bed_Vessel::ChildAdded(Goods& goods) {
  // Without this a second call would overwrite audioId, and the first sound could no longer be
  // stopped.
  StopSnoring();
  audioId = PlaySound(AudioManager::RandomSoundType({SoundType::sleep1, SoundType::sleep2}), true);
  if (z_Particle) z_Particle->SetActive(true);
  if (const Ref<IHumanSize> sleeper = Ref(goods).As<IHumanSize>()) sleeper->SetAsleep(true);
}

void Bed_Vessel::ChildRemoved(Goods& goods) {
  StopSnoring();
  if (z_Particle) z_Particle->SetActive(false);
  if (const Ref<IHumanSize> sleeper = Ref(goods).As<IHumanSize>()) sleeper->SetAsleep(false);
}

void Bed_Vessel::StopSnoring() {
  // The handle is cleared as it is used, so a removal followed by OnDisable stops the sound once.
  if (audioId != kNoSound) StopSound(std::exchange(audioId, kNoSound));
}

}  // namespace tt
