/*
 * Scrolls the view while a carried item is near the screen's edge, turns height on the floor into
 * a perspective amount, and switches groups of vessel slots on or off. Nothing is kept between
 * calls, so scrolling goes on only as long as the drag keeps calling.
 */
#include "game/touch/inter_extension.h"

#include "engine/core/time.h"
#include "game/touch/ground_line.h"
#include "game/touch/move_cam.h"
#include "game/touch/scene_property.h"
#include "game/touch/touch_item.h"
#include "game/vessels/chara_inside_vessel.h"

namespace tt::InterExtension {
namespace {

constexpr float kScrollSpeed = 3;
/// The share of the way from the screen's middle to its edge at which scrolling starts.
constexpr float kScrollStart = 0.75f;
constexpr float kPerspectiveDepth = 5;

void SetUsable(const CharaSlots& slots, bool canUse) {
  for (const Ref<CharaInsideVessel>& slot : slots) {
    if (slot) slot->canUseVessel = canUse;
  }
}

}  // namespace

float moveSpeed() { return kScrollSpeed * Time::Delta(); }

void EdgeCamMove_Drag(IEdgeCamMove& iEdgeCamMove, TouchItem& touchItem) {
  MoveCam& camera = MoveCam::Instance();
  // The hook is asked before any of the checks below, so it can scroll even where this camera may
  // not.
  if (camera.onEdgeMoveCam && camera.onEdgeMoveCam(iEdgeCamMove, touchItem)) return;
  if (!iEdgeCamMove.canEdgeMoveCam || !touchItem.canMove || !camera.canUse || !MoveCam::IsPlaceWiderThanScreen())
    return;

  const float halfWidth = SceneProperty::HalfScreenWidth_World();
  const float x = SceneProperty::camPos().x;
  const float offCenter = touchItem.pos().x - x;
  const float overshoot = std::abs(offCenter) / halfWidth - kScrollStart;
  // With a half width of 10 and the item 9 to the right, overshoot is 0.9 - 0.75 = 0.15, so the
  // camera goes right by 0.15 plus moveSpeed().
  if (overshoot > 0) camera.PlaceAtX(MoveCam::GetClampXFun(x + std::copysign(overshoot + moveSpeed(), offCenter)));
  if (!camera.PansUpAndDown()) return;

  // In a tall place the view follows up and down as well.
  const float y = SceneProperty::camPos().y;
  const float offMiddle = touchItem.pos().y - y;
  const float beyond = std::abs(offMiddle) / SceneProperty::HalfScreenHeight_World() - kScrollStart;
  if (beyond > 0) camera.PlaceAtY(y + std::copysign(beyond + moveSpeed(), offMiddle));
}

float UpdatePerspectiveState(Vec2 posW) {
  const std::optional<float> low = LineHeightBelow(posW, "LowGroundLine");
  if (!low) return 0;
  // Above "GroundLine" the height stops at that line; beneath it the ray finds no such line and
  // the point's own height counts. Four units above the low line give sqrt(4) / 5 = 0.4.
  const float height = std::min(posW.y, LineHeightBelow(posW, kGroundLineName).value_or(posW.y));
  return std::sqrt(std::max(height - *low, 0.f)) / kPerspectiveDepth;
}

void SetInsideVesselCanUse(ICharaInsideVesselPar& insideVesselPar, bool canUse) {
  for (const auto& [kind, slots] : insideVesselPar.childCharaVesselDic) SetUsable(slots, canUse);
}

void SetInsideHandVesselCanUse(ICharaInsideVesselPar& insideVesselPar, bool canUse) {
  SetUsable(insideVesselPar.SlotsOf(_MyTitleEnum::characters_hand), canUse);
}

}  // namespace tt::InterExtension
