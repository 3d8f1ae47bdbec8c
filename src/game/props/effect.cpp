/*
 * Runs short-lived effects that go back to SpawnManager by themselves. InitCycle starts a timer
 * for each use, Expire resets the transform and gives the node up, and OnCollect tells the
 * listeners. The subclasses adjust single steps of that cycle, while Qob_Effect keeps a simpler
 * timer of its own.
 */
#include "game/props/effect.h"

#include "engine/core/time.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/delay.h"
#include "game/touch/my_coll_button.h"
#include "game/touch/scene_property.h"
#include "game/touch/touch_item.h"

namespace tt {
namespace {

constexpr float kCircleQuarterSeconds = 0.4f;
constexpr float kCrumbsSeconds = 2;
/// How much larger than the screen the field of twinkling stars is.
const Vec2 kScreenOverlap{6, 2};

}  // namespace

void Effect::InitAll() {
  Base::InitAll();
  ps = node().Get<ParticleSystem>();
  sortingGroup = node().Get<SortingGroup>();
}

void Effect::InitCycle() {
  Base::InitCycle();
  DelayDestroy(destroyType, delayTime);
}

void Effect::DelayDestroy(DestroyType type, float seconds) {
  hide_Coro.Stop();
  pendingType = type;
  // A time of 0 is raised to one step; a negative one starts no timer, the old one being stopped
  // already.
  if (seconds >= 0) hide_Coro = DelayCall(this, std::max(seconds, Time::kStep), [this, type] { Expire(type); });
}

void Effect::Expire(DestroyType type) {
  SetLocalAngle(Vec3(0));
  SetLocalScale(Vec3(1));
  // Listeners are dropped first, so a destroy does not raise onCollect for them.
  if (type == DestroyType::destroy) onCollect.Clear();
  SpawnManager::MyDestory(node(), type == DestroyType::destroy);
}

void Effect::OnCollect() {
  Base::OnCollect();
  // The listeners are taken out before they are called, so none is left over for the node's next
  // use.
  std::exchange(onCollect, {})();
  // A pending destroy keeps its timer even after the node is collected.
  if (pendingType != DestroyType::destroy) hide_Coro.Stop();
}

void Effect::OnDele() {
  Base::OnDele();
  hide_Coro.Stop();
  onCollect.Clear();
}

Sortable& Effect::Sorting() const { return sortingGroup ? static_cast<Sortable&>(*sortingGroup) : *ps; }

void WaterDropEffect::OnCollect() {
  Base::OnCollect();
  SetSortingOrder(0);
}

Tween SpinByQuarters(Node& node, float quarterDuration) {
  // Each loop adds 90 degrees to where the last ended, and linear easing keeps the joins even. At
  // 0.4 seconds a quarter, a full turn takes 1.6.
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
  // The old spin must end before the angle is reset, or two tweens would turn the same node.
  rotateTween.Kill();
  rotateTf->SetLocalAngles(Vec3(0));
  effPar->SetLocalPosition({effPar->LocalPosition().x, range, effPar->LocalPosition().z});
  rotateTween = SpinByQuarters(*rotateTf, quarterDuration);
}

void Effect_star_flicker_fullScreen::InitCycle() {
  Base::InitCycle();
  // Half sizes of 8 and 5 give a box of 22 by 12.
  ps->box =
      2.f * Vec2(SceneProperty::HalfScreenWidth_World(), SceneProperty::HalfScreenHeight_World()) + kScreenOverlap;
}

void Qob_Effect::PlayEffectFun(Color theColor, float durationTime) {
  SetLocalScale(Vec3(1));
  auto& theEffect = node().Require<ParticleSystem>();
  theEffect.startColor = theColor;
  theEffect.duration = durationTime;
  theEffect.Play();
  // Otherwise the timer of an earlier burst would cut this one short.
  theCor.Stop();
  theCor = DelayCall(this, kCrumbsSeconds, [this] { SpawnManager::MyDestory(node(), false); });
}

void Qob_Effect::OnCollect() {
  Base::OnCollect();
  theCor.Stop();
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
  const float inherited = parent ? std::abs(parent->WorldScale().y) : 1;
  // Under a parent scaled to 0.5 the node gets 2. The parent's height alone sets all three axes,
  // and a height of zero keeps the last scale.
  if (inherited > 0) node().SetLocalScale(Vec3(1 / inherited));
}

}  // namespace tt
