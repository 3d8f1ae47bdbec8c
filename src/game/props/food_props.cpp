/*
 * Regrows picked food and draws goods as sunk in sand. The food's start point is worked out in
 * Init_DoneData and used by every RebuildAnim. The sand is the water look written into each
 * sprite's overrides, and taken off again at a touch.
 */
#include "game/props/food_props.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

namespace tt {

DEFINE_TYPE(InterFood);
DEFINE_TYPE(Food_CustomGrow);
DEFINE_TYPE(GoodsInSand);

namespace {

constexpr float kGrowSeconds = 0.5f;
constexpr float kDropHeight = 0.6f, kDropSeconds = 0.3f;

}  // namespace

void Food_CustomGrow::Init_DoneData() {
  Base::Init_DoneData();
  rebuildLPos = localPos();
  // With the food at y 2 and a size.y of 1.5, growth from the top starts at 3.5.
  if (rebPointType == RebuildPointType::top) rebuildLPos.y += size.y;
  if (const Ref<Node> parent = node().Parent(); parent && rebPointType == RebuildPointType::center) {
    // Bounds are in world space, but the tween moves in the parent's, hence the conversion.
    rebuildLPos = parent->ToLocal({this_Coll2D()->Bounds().Center(), pos().z});
  }
}

void Food_CustomGrow::RebuildAnim() {
  // Read before the node is moved to the start point, which would otherwise become its resting
  // place.
  const Vec3 spot = localPos();
  scaleTween.Kill();
  node().SetLocalScale(Vec3(0));
  node().SetLocalPosition(rebuildLPos);
  // With a drop, a spot at y 2 is passed to 2.6 and then fallen back to.
  move_Tween = Tweens::LocalMove(node(), spot + Vec3(0, isDropAnim ? kDropHeight : 0, 0), kGrowSeconds);
  scaleTween = Tweens::Scale(node(), defScale, kGrowSeconds).OnComplete(this, [this, spot] {
    if (isDropAnim) moveY_Tween = Tweens::LocalMoveY(node(), spot.y, kDropSeconds).SetEase(Ease::OutBounce);
  });
  // A save in the middle of it must not leave the food hanging in the air.
  endlocalPos = spot;
}

void GoodsInSand::Start() {
  if (!goods) goods = node().Require<Goods>();
  const WaterLook sand{.color = maskColor,
                       .blend = 1,
                       .surfaceY = maskY_W,
                       .magnitude = distortionMagnitude,
                       .frequency = 0,
                       .invWaveLength = distortionInverseWaveLength};
  for (const Ref<SpriteRenderer>& picture : goods->node().GetAllBelow<SpriteRenderer>()) sand.Apply(picture->overrides);
  goods->onTouchDown.Add(this, &GoodsInSand::Uncover);
}

void GoodsInSand::Uncover() {
  for (const Ref<SpriteRenderer>& picture : goods->node().GetAllBelow<SpriteRenderer>()) {
    WaterLook::Remove(picture->overrides);
  }
}

}  // namespace tt
