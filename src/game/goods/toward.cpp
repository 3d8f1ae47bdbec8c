#include "game/goods/toward.h"

#include "game/goods/drawer.h"
#include "game/goods/goods.h"
#include "game/vessels/vessel.h"

namespace tt {
namespace {

/// How far it must move in one frame, so that a slow drag keeps the facing that it has.
constexpr float kTurningStep = 0.4f;

}  // namespace

void DragToward::Bind(Goods& tarGoods) {
  tarGoods.onTouchDown.Add(&tarGoods, [this, &tarGoods] { lastPosX = tarGoods.pos().x; });
  tarGoods.onTouchDragMoving.Add(&tarGoods, [this, &tarGoods] {
    const float step = tarGoods.pos().x - std::exchange(lastPosX, tarGoods.pos().x);
    if (std::abs(step) <= kTurningStep || tarGoods.parentVessel.Is<IBagBanContentVessel>()) return;
    dynamic_cast<IToward&>(tarGoods).SwitchToward(step < 0 ? kFacingLeft : kFacingRight);
  });
}

}  // namespace tt
