/*
 * Lets a toy find its own rack with a tiny ray cast down from its hanging point, falling back on
 * the usual landing, and slides that point onto a hook.
 */
#include "game/places/dog_house/hung_toy.h"

#include <algorithm>

#include "engine/physics/physics.h"

namespace tt {

DEFINE_TYPE(HungToy);

namespace {

constexpr float kProbeLength = 0.01f, kHangSeconds = 0.3f;

}  // namespace

void HungToy::HitVessel() {
  for (const RayHit& hit : Physics::RaycastAll(Point().Position(), Physics::kDown, kProbeLength)) {
    const Ref<Vessel> rack = hit.node().Get<Vessel>();
    if (!rack || !IsItsRack(*rack) || std::ranges::count(wasInVessels, rack) > 0) continue;
    if (rack->Enabled() && rack->CanInVessel(*this) && !rack->node().IsInside(node())) return rack->InVessel(*this);
  }
  Base::HitVessel();
}

Node& HungToy::Point() const { return *node().FindDeep(PointName()); }

void HungToy::HangOn(Node& hook) {
  SetThisSortingOrder(0);
  node().SetParent(hook);
  // The target is local to the hook, so the new parent must be set first. A point at (0, 0.8) in
  // the toy sends the toy to (0, -0.8).
  move_Tween = Tweens::LocalMove(node(), HangingSpot(), kHangSeconds).SetEase(Ease::InQuad);
  PlayLandingSoundIn(kHangSeconds);
}

}  // namespace tt
