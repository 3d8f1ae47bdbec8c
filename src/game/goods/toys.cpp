/*
 * Sets what loose toys can land on and tilts them when touched. For a decoration toy, a drag while
 * a decorator is active becomes a flight to the delete tool and sets isBoundForDelTool, and
 * TouchUp then deletes the toy instead of dropping it.
 */
#include "game/goods/toys.h"

#include "game/goods/decorating.h"
#include "game/touch/my_global.h"
#include "game/vessels/vessel_choice.h"

namespace tt {

DEFINE_TYPE(Toys);
DEFINE_TYPE(Toys_F);

Toys::Toys() {
  using enum _MyTitleEnum;
  hitTitles = {ground, groundVessel, rock, trash, chair, shelf};
  canRebuild = true;
}

void Toys::TouchDown() {
  Base::TouchDown();
  rotateTween = Tweens::LocalRotate(node(), {Vec2(localAngle()), dragRotateZ}, kSettleSeconds);
}

void Toys_F::TouchDown() {
  if (const Ref<IDecorator> decorator = ActiveDecorator()) decorator->ShowDelTool(kSettleSeconds);
  Base::TouchDown();
}

void Toys_F::OnTouchDragMoving() {
  if (const Ref<IDecorator> decorator = ActiveDecorator()) {
    move_Tween = Tweens::Move(node(), decorator->DelTool().Position(), kSettleSeconds);
    canEdgeMoveCam = false;
    isBoundForDelTool = true;
    return;
  }
  // When decorating stops in the middle of a drag, the exchange makes this undoing run once, and
  // the toy goes back to ordinary dragging.
  if (std::exchange(isBoundForDelTool, false)) {
    canEdgeMoveCam = true;
    move_Tween.Kill();
  }
  Base::OnTouchDragMoving();
}

void Toys_F::TouchUp() {
  if (isBoundForDelTool) return Delete(Ease::Unset);
  HideDelTool();
  Base::TouchUp();
}

void Toys_F::HitVessel(Vec2 rayOrigin) {
  const Vec2 origin = MyGlobal::Fit_InScene(*this, rayOrigin);
  DropInto(ChooseByPriority(*this, origin), origin);
}

}  // namespace tt
