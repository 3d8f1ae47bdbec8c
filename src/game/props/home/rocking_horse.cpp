/*
 * Drives one rocking tween from three sources: riders entering or leaving the vessel, a touch on
 * the furniture that carries it, and the decorating event. All of them end in StartRocking or
 * StopRocking. RotTween is the state they share, and while it is alive the horse counts as
 * rocking.
 */
#include "game/props/home/rocking_horse.h"

#include "engine/core/math.h"
#include "game/core/events/event_manager.h"
#include "game/goods/goods.h"
#include "game/vessels/vessel.h"

namespace tt {

DEFINE_TYPE(Furn_MuMa);

namespace {

constexpr float kTilt = 15;
constexpr float kSwingSeconds = 0.5f;

}  // namespace

void Furn_MuMa::Start() {
  vessel = node().Get<Vessel>();
  if (vessel) {
    vessel->onChildAdded.Add(this, &Furn_MuMa::OnChildAdd);
    vessel->onChildRemoved.Add(this, &Furn_MuMa::OnChlidRemove);
  }
  if (node().Parent()) furniture = node().Parent()->GetAbove<Goods>();
  if (furniture) {
    furniture->onTouchDown.Add(this, &Furn_MuMa::OnTouchDown);
    furniture->onTouchUp.Add(this, &Furn_MuMa::OnTouchUp);
  }
  EventManager::Register(EventID::ToggleFurnPanel, this, &Furn_MuMa::OnOpenCloseFurnitureBanshi);
  // Whoever was riding when the place was saved rocks on.
  OnTouchUp();
}

void Furn_MuMa::OnChildAdd(Goods&) { StartRocking(); }

void Furn_MuMa::OnChlidRemove(Goods& rider) {
  // The seat is put to rest first, and the leaving rider then gets the same angles, so it carries
  // no tilt away.
  StopRocking();
  rider.node().SetLocalAngles(node().Parent() ? node().Parent()->LocalAngles() : Vec3(0));
  // Another may still be riding.
  if (HasRider()) StartRocking();
}

void Furn_MuMa::OnTouchDown() { StopRocking(); }

void Furn_MuMa::OnTouchUp() {
  if (HasRider()) StartRocking();
}

void Furn_MuMa::OnOpenCloseFurnitureBanshi(const Args& args) {
  const bool isDecorating = args.Get<bool>(0);
  if (isDecorating) {
    StopRocking();
  } else if (HasRider()) {
    StartRocking();
  }
}

bool Furn_MuMa::HasRider() const { return vessel && !vessel->childGoodss.empty(); }

void Furn_MuMa::StartRocking() {
  if (IsRocking()) return;
  // Towards the side it leans to already, and then to and fro.
  const float first = DeltaAngle(0, node().LocalAngles().z) >= 0 ? kTilt : -kTilt;
  // From a rest at 0 the first half second leads to 15. Only then does the endless yoyo begin,
  // between 15 and -15; started from rest, it would swing to one side only.
  RotTween = Tweens::LocalRotate(node(), {0, 0, first}, kSwingSeconds).OnComplete(this, [this, first] {
    RotTween =
        Tweens::LocalRotate(node(), {0, 0, -first}, kSwingSeconds).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  });
}

void Furn_MuMa::StopRocking() {
  // Killing the tween leaves the node at its current tilt, so the angles are set back by hand.
  RotTween.Kill();
  node().SetLocalAngles(node().Parent() ? node().Parent()->LocalAngles() : Vec3(0));
}

}  // namespace tt
