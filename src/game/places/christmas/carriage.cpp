#include "game/places/christmas/carriage.h"

#include "game/characters/character.h"
#include "game/props/sea_horse.h"
#include "game/touch/touch_sign.h"
#include "game/vessels/vessel.h"

namespace tt {

DEFINE_TYPE(CarCtrl);

namespace {

/// Each way of the ride, in seconds.
constexpr float kDriveSeconds = 4;
/// It comes back swimming down from above the ceiling of its room, straight over its own spot, rather than from the
/// fixed point of a wider scene: our rooms are 10.8 units high about their middle, and it may stand anywhere in one.
constexpr float kReEnterY = 8;

}  // namespace

void CarCtrl::Start() {
  if (horseToys) {
    horseToys->SetActive(true);
    if (const Ref<SeaHorseToys> horse = horseToys->Get<SeaHorseToys>()) horse->PoseHarnessed();
    for (const Ref<ITouchItem>& touch : horseToys->GetAllBelow<ITouchItem>(Search::All)) touch->SetCanTouch(false);
  }
  inResumeInitPos = node().LocalPosition();
  inMoveinitPos = {inResumeInitPos.x, kReEnterY, inResumeInitPos.z};
  if (charaVessel) charaVessel->onChildAdded.Add(this, &CarCtrl::CharaVesIn);
}

void CarCtrl::CharaVesIn(Goods& inGoods) {
  // Only a townsperson sets it off: her own characters are no `Character`.
  if (!inGoods.node().Get<Character>() || drive.IsRunning()) return;
  drive = StartRoutine(DriveRound());
}

Task CarCtrl::DriveRound() {
  co_await Tweens::LocalMoveX(node(), targetX, kDriveSeconds);
  node().SetLocalPosition(inMoveinitPos);
  co_await Tweens::LocalMove(node(), inResumeInitPos, kDriveSeconds);
}

}  // namespace tt
