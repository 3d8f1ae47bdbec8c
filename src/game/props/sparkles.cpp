/*
 * Small effect components: a spin that SetRotateData can restart at another distance and speed, a
 * particle box fitted to the screen, a touch burst, and a scale that cancels the parent's.
 */
#include "game/props/sparkles.h"

#include "game/touch/my_coll_button.h"
#include "game/touch/scene_property.h"
#include "game/touch/touch_item.h"

namespace tt {

DEFINE_TYPE(CircleStar);
DEFINE_TYPE(Effect_star_flicker_fullScreen);
DEFINE_TYPE(DownPlayEffect);
DEFINE_TYPE(WorldSized);

namespace {

constexpr float kCircleQuarterSeconds = 0.4f;
/// How much larger than the screen the field of twinkling stars is.
const Vec2 kScreenOverlap{6, 2};

}  // namespace

Tween SpinByQuarters(Node& node, float quarterDuration) {
  // Each loop adds 90 degrees to the last, so 0.4 seconds a quarter is 1.6 a turn.
  return Tweens::LocalRotate(node, {0, 0, 90}, quarterDuration, Turn::Exact)
      .SetRelative()
      .SetEase(Ease::Linear)
      .SetLoops(kLoopForever, LoopType::Incremental);
}

void CircleStar::InitAll() {
  Base::InitAll();
  rotateTf = node().FindDeep("rotateTf");
  effPar = rotateTf->FindDeep("effPar");
  rotateTween = SpinByQuarters(*rotateTf, kCircleQuarterSeconds);
}

void CircleStar::SetRotateData(float range, float quarterDuration) {
  // The endless old spin must end first, or both would turn the node.
  rotateTween.Kill();
  rotateTf->SetLocalAngles(Vec3(0));
  effPar->SetLocalPosition({effPar->LocalPosition().x, range, effPar->LocalPosition().z});
  rotateTween = SpinByQuarters(*rotateTf, quarterDuration);
}

void Effect_star_flicker_fullScreen::InitCycle() {
  Base::InitCycle();
  // Half extents of 10 by 5 give a box of 26 by 12.
  ps->box =
      2.f * Vec2(SceneProperty::HalfScreenWidth_World(), SceneProperty::HalfScreenHeight_World()) + kScreenOverlap;
}

void DownPlayEffect::Start() {
  const Ref<TouchItem> item = node().Get<TouchItem>();
  (item ? item->onTouchDown : node().GetOrAdd<MyCollButton>().onTouchDown).Add(this, &DownPlayEffect::PlayEffect);
}

void DownPlayEffect::PlayEffect() {
  PlaySound(soundType);
  par->Play();
}

void WorldSized::LateUpdate() {
  const Ref<Node> parent = node().Parent();
  // A parent at 0.5 or -0.5 gives 2; at 0 the scale is left alone, avoiding a division by zero.
  const float inherited = parent ? std::abs(parent->WorldScale().y) : 1;
  if (inherited > 0) node().SetLocalScale(Vec3(1 / inherited));
}

}  // namespace tt
