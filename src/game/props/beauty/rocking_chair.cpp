/*
 * Rocks a chair with an endless shake tween and a sound, and ends both together. A new sitter, or
 * a tap at rest, leads to StartRock; the last sitter's removal, a tap while it rocks, or
 * destruction leads to StopRock. Both put the chair back at the place that InitAll recorded.
 */
#include "game/props/beauty/rocking_chair.h"

#include "game/characters/humanoid.h"
#include "game/core/audio/sound.h"
#include "game/touch/my_coll_button.h"

namespace tt {

DEFINE_TYPE(TevShakeChair);

void TevShakeChair::InitAll() {
  Base::InitAll();
  restPos = node().LocalPosition();
  if (collButton) collButton->onTouchClick.Add(this, &TevShakeChair::Tap);
}

void TevShakeChair::OnDestroy() {
  StopRock();
  if (collButton) collButton->onTouchClick.Remove(this, &TevShakeChair::Tap);
}

bool TevShakeChair::CanInVessel(Goods& goods) { return goods.node().Get<Humanoid>() && Base::CanInVessel(goods); }

bool TevShakeChair::InitInVessel(Goods& goods) {
  if (!Base::InitInVessel(goods)) return false;
  if (goods.node().Get<Humanoid>()) StartRock();
  return true;
}

bool TevShakeChair::HeldAnother(const Goods& goods) const {
  for (const Ref<Goods>& other : childGoodss) {
    if (other && other.get() != &goods) return true;
  }
  return false;
}

// The newcomer pushes the one sitting there off after it is added: that removal must not stop the chair.
void TevShakeChair::OnChildAdded(Goods& goods) {
  Base::OnChildAdded(goods);
  // needkill lets a single removal pass. With A seated and B added it turns false; A's removal
  // then only sets it true again, and B's own removal later stops the chair.
  if (HeldAnother(goods)) needkill = false;
  StartRock();
}

void TevShakeChair::OnChildRemoved(Goods& goods) {
  Base::OnChildRemoved(goods);
  if (needkill) return StopRock();
  needkill = true;
}

void TevShakeChair::Tap() {
  if (rocking) return StopRock();
  StartRock();
}

void TevShakeChair::StartRock() {
  if (soundID >= 0) StopSound(soundID);
  soundID = PlaySound_3D(chair, Vec2(node().Position()), true);
  // A restart during a shake must go back to rest first, or the new shake would centre on wherever
  // the old one was caught.
  shakeT.Kill();
  node().SetLocalPosition(restPos);
  rocking = true;
  shakeT = Tweens::ShakePosition(node(), kRockStrength, kRockSeconds, kRockVibrato).SetLoops(-1, LoopType::Yoyo);
}

// It comes to rest where it stood, wherever the rocking had got to.
void TevShakeChair::StopRock() {
  if (soundID >= 0) StopSound(soundID);
  soundID = -1;
  shakeT.Kill();
  node().SetLocalPosition(restPos);
  rocking = false;
}

}  // namespace tt
